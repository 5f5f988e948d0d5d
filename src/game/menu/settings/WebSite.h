#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The pages that come with the game, both installed in its content and on the site that its host serves.
inline constexpr std::string_view kPagesFolder = "pages";
inline constexpr std::string_view kPrivacyPage = "privacy-policy";
inline constexpr std::string_view kTermsPage = "terms-conditions";

/// Where a page of the game lies in the content, and on the host's site: "pages/privacy-policy.html".
std::string PagePath(std::string_view page);

// The game's own pages: on the web site that the service key "website" names, or else on the host, or else the copy
// installed with the game.
std::string PrivacyPolicyUrl();
std::string TermsUrl();
/// The game's page in the store, and the address that hands over to the store's own application.
std::string StorePageUrl();
std::string StoreAppUrl();

/// Opens the address in the browser; where none takes it, the player is told the address to open by hand.
void OpenPage(const std::string& url);

}  // namespace qv
