#include "game/menu/settings/WebSite.h"

#include "platform/Platform.h"

namespace qv {
namespace {

constexpr auto kPackageId = "com.kestrune.quavelo";

std::string SiteUrl(const char* path) {
  const std::string site = Platform::Get().ServiceKey("website");
  return (site.empty() ? "https://quavelo.example" : site) + path;
}

}  // namespace

std::string PrivacyPolicyUrl() { return SiteUrl("/privacy-policy/"); }

std::string TermsUrl() { return SiteUrl("/terms-conditions/"); }

std::string StorePageUrl() { return SiteUrl("/store/web/") + kPackageId; }

std::string StoreAppUrl() { return SiteUrl("/store/app/") + kPackageId; }

}  // namespace qv
