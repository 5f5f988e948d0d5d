#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UIParticles.h"

namespace qv {
namespace {

/// Whether the ring that answers a touch is painted now.
bool IsRingShown() {
  return std::ranges::any_of(ui::DrawnGraphics(), [](const DrawnGraphic& drawn) {
    return dynamic_cast<const UIParticles*>(drawn.graphic) &&
           drawn.node->Path().find("TouchEffect/") != std::string::npos;
  });
}

// The ring lies over what was touched, and only while that is still there: a press that closes a popup leaves no
// stars over the words of what lay under it.
TEST(TouchRingTest, RingsAPressOnlyWhileWhatWasPressedLiesUnderIt) {
  const struct {
    const char* name;
    const char* before;
    const char* tap;
    bool isShown;
  } cases[] = {
      {"a tab that stays", "", "tap \"Cards\"", true},
      {"a close that reveals the hub", "tap node \"Settings\"\n until screen UISetting\n wait 1", "tap node \"Close\"",
       false},
      {"a reward's Continue over the calendar's offer",
       "tap \"Daily\"\n wait 0.5\n tap node \"Claim\"\n until text \"Continue\" 5\n wait 1", "tap \"Continue\"", false},
  };
  for (const auto& [name, before, tap, isShown] : cases) {
    SCOPED_TRACE(name);
    drive::Session session;
    session.Run(
        "set midgame\n set save countdownRequestNotification 1000\n until started\n until screen UIMainMenu\n "
        "wait 0.5");
    session.Run(before);
    session.Run(tap);
    session.Wait(0.15);
    EXPECT_EQ(IsRingShown(), isShown);
  }
}

}  // namespace
}  // namespace qv
