/*
 * Works out the addresses of the game's pages and opens them in the browser. The addresses depend
 * on the platform's service key and options at the time of the call. OpenPage does not wait for
 * the browser: it leaves the pending result to a routine, which shows a notice if the link was not
 * opened.
 */
#include "game/menu/settings/WebSite.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace qv {
namespace {

constexpr auto kPackageId = "com.kestrune.quavelo";
// The braces take the address that failed to open.
constexpr auto kNotOpened = "No browser could open this page. To read it, open this address by hand:<br>{}";

// The paths passed in begin with a slash, so the site named by the key should not end with one.
std::string SiteUrl(const char* path) {
  const std::string site = Platform::Get().ServiceKey("website");
  return (site.empty() ? "https://quavelo.example" : site) + path;
}

// The first source that is set wins: site, host, then installed file. Only the site form has a
// folder-like ending; the other two use PagePath with its ".html". A host that already ends in a
// slash gets no second one.
std::string PageUrl(std::string_view page) {
  const Platform& platform = Platform::Get();
  if (const std::string site = platform.ServiceKey("website"); !site.empty()) return fmt::format("{}/{}/", site, page);
  if (const std::string& host = platform.Options().host; !host.empty()) {
    return fmt::format("{}{}{}", host, host.ends_with('/') ? "" : "/", PagePath(page));
  }
  // A file address needs a full path, and normalising removes any "." and ".." parts.
  return FileUrl(std::filesystem::absolute(Content::PathOf(PagePath(page))).lexically_normal());
}

/// Owned by the screen manager, which shows the notice, so that it outlives the screen whose link was tapped.
Routine TellWhenNotOpened(std::string url, std::future<bool> opened) {
  // Asks without waiting and yields in between, so the game keeps running while the browser
  // starts.
  co_await Until([&] { return opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  // The result can be taken from a future only once, and here it is ready, so this does not block.
  if (opened.get()) co_return;
  Log::Warning("No browser opened the link \"{}\"", url);
  Screens()->ShowUI(UIIndex::UIInfoText, UIInfoTextParam{.content = fmt::format(kNotOpened, url)});
}

}  // namespace

std::string PagePath(std::string_view page) { return fmt::format("{}/{}.html", kPagesFolder, page); }

std::string PrivacyPolicyUrl() { return PageUrl(kPrivacyPage); }

std::string TermsUrl() { return PageUrl(kTermsPage); }

std::string StorePageUrl() { return SiteUrl("/store/web/") + kPackageId; }

std::string StoreAppUrl() { return SiteUrl("/store/app/") + kPackageId; }

}  // namespace qv

namespace qv {

// The routine gets its own copy of the address, as it may run on after the caller's string is
// gone. With no screen manager the link is still opened, but a failure goes unreported.
void OpenPage(const std::string& url) {
  std::future<bool> opened = Platform::Get().GetDesktop().OpenLink(url);
  if (ScreenManager* screens = Screens()) screens->StartRoutine(TellWhenNotOpened(url, std::move(opened)));
}

}  // namespace qv
