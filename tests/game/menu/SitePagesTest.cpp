#include <gtest/gtest.h>

#include <filesystem>

#include "drive/Session.h"
#include "engine/assets/Content.h"
#include "game/menu/settings/WebSite.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace qv {
namespace {

std::string InstalledPage(std::string_view page) {
  return FileUrl(std::filesystem::absolute(Content::PathOf(PagePath(page))).lexically_normal());
}

TEST(SitePages, OpenOnTheWebSiteOrTheHostOrAsTheInstalledCopy) {
  const struct {
    const char* host;
    const char* website;
    const char* button;
    std::string opened;
  } cases[] = {
      {"", "", "Privacy", InstalledPage(kPrivacyPage)},
      {"", "", "Terms", InstalledPage(kTermsPage)},
      {"http://127.0.0.1:1", "", "Privacy", "http://127.0.0.1:1/pages/privacy-policy.html"},
      {"http://127.0.0.1:1/", "", "Terms", "http://127.0.0.1:1/pages/terms-conditions.html"},
      {"http://127.0.0.1:1", "https://site.test", "Privacy", "https://site.test/privacy-policy/"},
  };
  for (const auto& [host, website, button, opened] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", host, website, button));
    drive::Session session;
    session.options.game.host = host;
    if (*website) session.options.game.serviceKeys["website"] = website;
    session.Run(fmt::format("set midgame\n until started\n show UISetting\n tap \"{}\"", button));
    EXPECT_EQ(Platform::Get().GetDesktop().openedLinks, std::vector{opened});
  }
  // What the host serves, and what the game installs.
  for (const std::string_view page : {kPrivacyPage, kTermsPage}) {
    EXPECT_TRUE(Content::Exists(PagePath(page))) << page;
    EXPECT_EQ(Content::Read("site/" + PagePath(page)), Content::Read(PagePath(page))) << page;
  }
}

TEST(SitePages, NoFileOutsideTheContentIsOpened) {
  const std::string content = std::filesystem::absolute(Content::Root()).lexically_normal().string();
  const std::pair<std::string, bool> cases[] = {
      {InstalledPage(kPrivacyPage), true},
      {FileUrl(content + "/pages/missing.html"), false},
      {FileUrl(content + "/pages/../../CMakeCache.txt"), false},
      {FileUrl(content + "/pages"), false},
      {"file:///etc/passwd", false},
      {InstalledPage(kPrivacyPage) + "%2", false},
      {"javascript:alert(1)", false},
      {"https://site.test/privacy-policy/", true},
  };
  Desktop desktop;
  for (const auto& [url, isOpened] : cases) EXPECT_EQ(desktop.OpenLink(url), isOpened) << url;
}

}  // namespace
}  // namespace qv
