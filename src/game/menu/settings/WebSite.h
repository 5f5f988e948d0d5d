#pragma once

#include <string>

namespace qv {

// Pages of the game's web site, whose address is the service key "website".
std::string PrivacyPolicyUrl();
std::string TermsUrl();
/// The game's page in the store, and the address that hands over to the store's own application.
std::string StorePageUrl();
std::string StoreAppUrl();

}  // namespace qv
