/*
 * Plays a real session up to the point where a popup lies over something else, then looks at what
 * the player can see. Each row of kStacks adds its own steps to kHub and names the text in front,
 * the text that must be covered and the number of close buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "drive/Session.h"
#include "drive/View.h"

namespace qv {
namespace {

// Ends with a line break because the steps of a row are appended directly to it.
constexpr auto kHub = "set midgame\n until started\n until screen UIMainMenu\n wait 0.5\n";
constexpr auto kShop = "tap \"Shop\"\n wait 1.5\n";
constexpr auto kPay = "until screen UIPurchase\n wait 0.5\n tap node \"Pay\"\n wait 0.3\n";

struct Stack {
  const char* name;
  std::string steps;
  /// Seen in front.
  const char* front;
  /// On the popup that lies under it, and so not seen; null for a page, which is seen dimmed.
  const char* under;
  int closeButtons;
};

// Lets GoogleTest print the row's name in its messages in place of the raw bytes of the struct.
void PrintTo(const Stack& stack, std::ostream* out) { *out << stack.name; }

// The pieces are wrapped in std::string where two character pointers would otherwise meet, since
// those cannot be added.
const Stack kStacks[] = {
    {"SettingsThenGameplay", "tap node \"TopBar/Settings\"\n wait 1\n tap \"Gameplay\"\n wait 1", "Hit line",
     "Settings", 1},
    {"PackConfirmationOverTheShop", std::string(kShop) + "tap \"25\"\n wait 1", "Standard Pack", nullptr, 1},
    {"PackInformationOverItsConfirmation", std::string(kShop) + "tap \"25\"\n wait 1\n tap node \"Info\"\n wait 1",
     "Pack Contents", nullptr, 1},
    {"CoinConfirmationOverTheShop", std::string(kShop) + "show UICoinConfirmation\n wait 1", "Pile of Coins", nullptr,
     1},
    {"PurchaseCompleteOverItsRewardsInTheMenu",
     "show UIOfferAdTrail\n wait 1\n tap node \"AdTicketOffer/Buy\"\n" + std::string(kPay), "Purchase complete",
     "Rewards", 0},
    {"PurchaseCompleteOverItsRewardsAfterAMatch",
     "set save arenaID \"Arena 1\"\n set save trophy 20\n enter solo 1001\n play notes 2\n tap node \"PausePVE\"\n"
     " tap \"Quit\"\n tap \"Leave\"\n until screen UIPVEResult\n wait 3\n tap node \"AdTicketOffer/Buy\"\n" +
         std::string(kPay),
     "Purchase complete", "Rewards", 0},
};

// Compares whole labels, so a longer text that merely contains the wanted one does not count.
bool IsSeen(const std::vector<drive::ViewItem>& labels, const std::string& text) {
  return std::ranges::count(labels, text, &drive::ViewItem::text) > 0;
}

class StackedPopupsTest : public testing::TestWithParam<Stack> {};

TEST_P(StackedPopupsTest, OnePopupIsSeenInFrontWithOneWayOut) {
  const Stack& stack = GetParam();
  drive::Session session;
  session.Run(kHub + stack.steps);
  const drive::View view = drive::View::Now();
  EXPECT_TRUE(IsSeen(view.labels, stack.front));
  if (stack.under) EXPECT_FALSE(IsSeen(view.labels, stack.under));
  // Counted over the whole view: a close button still showing under the popup would raise the
  // count above the row's number.
  const auto closes = std::ranges::count_if(
      view.buttons, [](const drive::ViewItem& button) { return button.path.ends_with("/Close"); });
  EXPECT_EQ(closes, stack.closeButtons);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, StackedPopupsTest, testing::ValuesIn(kStacks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
