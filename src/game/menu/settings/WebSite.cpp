#include "game/menu/settings/WebSite.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/Content.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace qv {
namespace {

constexpr auto kPackageId = "com.kestrune.quavelo";

std::string SiteUrl(const char* path) {
  const std::string site = Platform::Get().ServiceKey("website");
  return (site.empty() ? "https://quavelo.example" : site) + path;
}

std::string PageUrl(std::string_view page) {
  const Platform& platform = Platform::Get();
  if (const std::string site = platform.ServiceKey("website"); !site.empty()) return fmt::format("{}/{}/", site, page);
  if (const std::string& host = platform.Options().host; !host.empty()) {
    return fmt::format("{}{}{}", host, host.ends_with('/') ? "" : "/", PagePath(page));
  }
  return FileUrl(std::filesystem::absolute(Content::PathOf(PagePath(page))).lexically_normal());
}

}  // namespace

std::string PagePath(std::string_view page) { return fmt::format("{}/{}.html", kPagesFolder, page); }

std::string PrivacyPolicyUrl() { return PageUrl(kPrivacyPage); }

std::string TermsUrl() { return PageUrl(kTermsPage); }

std::string StorePageUrl() { return SiteUrl("/store/web/") + kPackageId; }

std::string StoreAppUrl() { return SiteUrl("/store/app/") + kPackageId; }

}  // namespace qv
