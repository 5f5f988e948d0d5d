#include "game/menu/settings/WebSite.h"

#include "platform/Platform.h"

namespace qv {
namespace {

std::string SiteUrl(const char* path) {
  const std::string site = Platform::Get().ServiceKey("website");
  return (site.empty() ? "https://quavelo.example" : site) + path;
}

}  // namespace

std::string PrivacyPolicyUrl() { return SiteUrl("/privacy-policy/"); }

std::string TermsUrl() { return SiteUrl("/terms-conditions/"); }

}  // namespace qv
