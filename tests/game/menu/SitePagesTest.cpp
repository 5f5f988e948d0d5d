/*
 * Checks where the privacy, terms and store links lead, and what happens when they cannot be
 * opened. The desktop platform records the address of each link, which the tests compare or look
 * for on the screen. Links are tested both through the buttons of a running game and directly on a
 * Desktop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>

#include "drive/Session.h"
#include "engine/assets/Content.h"
#include "engine/ui/Interface.h"
#include "game/menu/settings/WebSite.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace qv {
namespace {

using testing::SizeIs;

// The path is made absolute and normalized because the URLs are compared as text.
std::string InstalledPage(std::string_view page) {
  return FileUrl(std::filesystem::absolute(Content::PathOf(PagePath(page))).lexically_normal());
}

// A web site takes precedence over a host, and a host over the installed copy. A slash at the end
// of the host must not be doubled.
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
    // Host and web site are options of the game, so they are set before Run starts it.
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

// A file URL opens only if it names an existing file below the content root. The third case begins
// with the root but climbs out of it through "..", the fourth names a folder, and the sixth ends
// in an incomplete percent escape. Other schemes are refused, except for web addresses such as the
// last.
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
  // OpenLink answers through a future, and get() waits for it.
  for (const auto& [url, isOpened] : cases) EXPECT_EQ(desktop.OpenLink(url).get(), isOpened) << url;
}

TEST(SitePages, WhereNoBrowserOpensThePlayerIsToldTheAddress) {
  const char* cases[] = {
      "show UISetting\n tap \"Privacy\"",
      "show UISetting\n tap \"Terms\"",
      "show UISubscription\n tap \"Privacy Policy\"",
      // The store cannot show its own review sheet, so the store's page is opened.
      "show UIRating\n wait 0.5\n tap node \"Star5\"\n set store fail\n tap \"Confirm\"",
  };
  for (const char* steps : cases) {
    SCOPED_TRACE(steps);
    drive::Session session;
    session.Run("set midgame\n until started\n until screen UIMainMenu");
    Desktop& desktop = Platform::Get().GetDesktop();
    // Set once the menu is up, so that the game starts as usual and only the link fails.
    desktop.hasNoBrowser = true;
    session.Run(fmt::format("{}\n until screen UIInfoText 1", steps));
    // The attempt is recorded although no browser opens. Requiring exactly one makes front() the
    // address that the message has to end with.
    ASSERT_THAT(desktop.openedLinks, SizeIs(1));
    const std::vector<VisibleElement> labels = ui::VisibleLabels();
    EXPECT_TRUE(std::ranges::any_of(labels, [&](const VisibleElement& label) {
      return label.text.starts_with("No browser could open this page.") &&
             label.text.ends_with(desktop.openedLinks.front());
    }));
  }
}

}  // namespace
}  // namespace qv
