/*
 * Checks that coins flying to a counter are drawn behind the words of whatever popup or screen is
 * showing. Each test runs a script that stops while the flight is due, takes the list of drawn
 * graphics, and compares positions in it: an earlier graphic lies under a later one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "game/data/save/GameSave.h"

namespace qv {
namespace {

// The last wait sets the moment the drawing is sampled, shortly after the claim screen has gone.
// Changing it can miss the coins in the air.
constexpr auto kClaimUnderThePopup =
    "set midgame\n set save countdownOnlineBonus 0\n until started\n until screen UIMainMenu\n wait 0.5\n"
    " tap node \"OnlineBonus\"\n wait 1\n tap node \"Step 1/Claim\"\n until screen UIClaimed 10\n"
    " until text \"Continue\" 5\n tap \"Continue\"\n until no screen UIClaimed 1\n wait 0.4\n";

constexpr auto kTicketInAShopWithNoTopBar =
    "set midgame\n set save AdTicket 2\n set save progressAdsShop 13\n until started\n until screen UIMainMenu\n"
    " wait 0.5\n tap node \"Settings\"\n wait 0.5\n tap \"Shop\"\n until screen UIShop 1\n wait 0.5\n"
    " tap node \"Treasure\"\n until screen UISkipTicketConfirmation 1\n wait 0.5\n"
    " tap node \"SpendTicket\"\n wait 0.3\n";

// Looks for particles somewhere below a node named Coins. They must be playing, so an idle effect
// that stays in the scene is not taken for a flight.
bool IsFlyingCoins(const DrawnGraphic& drawn) {
  const auto* particles = dynamic_cast<const UIParticles*>(drawn.graphic);
  return particles && particles->IsPlaying() && drawn.node->Path().find("/Coins/") != std::string::npos;
}

/// Where in the order of drawing the first graphic that the test takes is, or -1.
template <class Test>
int DrawnAt(const std::vector<DrawnGraphic>& drawn, Test test) {
  const auto found = std::ranges::find_if(drawn, test);
  return found == drawn.end() ? -1 : static_cast<int>(found - drawn.begin());
}

// The label's whole text must match, and the first such label drawn counts.
int TextDrawnAt(const std::vector<DrawnGraphic>& drawn, std::string_view text) {
  return DrawnAt(drawn, [text](const DrawnGraphic& one) {
    const auto* label = dynamic_cast<const Label*>(one.graphic);
    return label && label->GetText() == text;
  });
}

TEST(FlightsTest, CoinsToACounterUnderAPopupFlyBehindItsWords) {
  drive::Session session;
  session.Run(kClaimUnderThePopup);
  const std::vector<DrawnGraphic> drawn = ui::DrawnGraphics();
  const int coins = DrawnAt(drawn, IsFlyingCoins);
  const int title = TextDrawnAt(drawn, "Online Bonus");
  // Both must be found before they are compared, since a missing graphic gives -1 and would pass
  // as drawn first.
  ASSERT_GE(coins, 0);
  ASSERT_GE(title, 0);
  EXPECT_LT(coins, title);
}

TEST(FlightsTest, CoinsToACounterOutOfSightFlyUnderTheScreenThatShows) {
  drive::Session session;
  session.Run(kTicketInAShopWithNoTopBar);
  // The ticket count falling from 2 to 1 proves that the script reached the spending step.
  EXPECT_EQ(CurrentSave().AdTicket, 1);
  const std::vector<DrawnGraphic> drawn = ui::DrawnGraphics();
  const int coins = DrawnAt(drawn, IsFlyingCoins);
  const int words = TextDrawnAt(drawn, "Treasure Hoard");
  ASSERT_GE(words, 0);
  EXPECT_LT(coins, words);
}

}  // namespace
}  // namespace qv
