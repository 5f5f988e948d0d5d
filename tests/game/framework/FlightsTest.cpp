#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"

namespace qv {
namespace {

constexpr auto kClaimUnderThePopup =
    "set midgame\n set save countdownOnlineBonus 0\n until started\n until screen UIMainMenu\n wait 0.5\n"
    " tap node \"OnlineBonus\"\n wait 1\n tap node \"Step 1/Claim\"\n until screen UIClaimed 10\n"
    " until text \"Continue\" 5\n tap \"Continue\"\n until no screen UIClaimed 1\n wait 0.4\n";

/// Where in the order of drawing the first graphic that the test takes is, or -1.
template <class Test>
int DrawnAt(const std::vector<DrawnGraphic>& drawn, Test test) {
  const auto found = std::ranges::find_if(drawn, test);
  return found == drawn.end() ? -1 : static_cast<int>(found - drawn.begin());
}

TEST(FlightsTest, CoinsToACounterUnderAPopupFlyBehindItsWords) {
  drive::Session session;
  session.Run(kClaimUnderThePopup);
  const std::vector<DrawnGraphic> drawn = ui::DrawnGraphics();
  const int coins = DrawnAt(drawn, [](const DrawnGraphic& one) {
    const auto* particles = dynamic_cast<const UIParticles*>(one.graphic);
    return particles && particles->IsPlaying() && one.node->Path().find("/Coins/") != std::string::npos;
  });
  const int title = DrawnAt(drawn, [](const DrawnGraphic& one) {
    const auto* label = dynamic_cast<const Label*>(one.graphic);
    return label && label->GetText() == "Online Bonus";
  });
  ASSERT_GE(coins, 0);
  ASSERT_GE(title, 0);
  EXPECT_LT(coins, title);
}

}  // namespace
}  // namespace qv
