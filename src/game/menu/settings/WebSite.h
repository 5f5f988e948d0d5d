#pragma once

#include <string>

namespace qv {

// Pages of the game's web site, whose address is the service key "website".
std::string PrivacyPolicyUrl();
std::string TermsUrl();

}  // namespace qv
