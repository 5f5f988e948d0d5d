/*
 * Checks the totals of tomorrow's bonus when today is the last day.
 */
#include "game/progression/bonus/BonusDays.h"

#include "support/GameFixture.h"

namespace qv {
namespace {

using BonusDaysTest = GameFixture;

TEST_F(BonusDaysTest, TheLastDayPreviewsTheFirstWithItsFeaturedCard) {
  RemoteConfigManager::configOnlineBonus.OnlineBonus = {
      {.dataRewards = {{.reward = "Coin:10-CardRare:2"}, {.reward = "Gem:5-AdTicket:9"}},
       .premiumBonus = {{.reward = "Coin:25-Ovy_15_C1:3"}, {.reward = "Ovy_17_R1:4-Ovy_13_C1:1"}}},
      {.dataRewards = {{.reward = "Coin:999"}}, .premiumBonus = {}}};
  // Index 1 is the last of two days, so tomorrow wraps to the first and the 999 coins stay out.
  CurrentSave().curDayOnlineBonus = 1;
  const BonusTotals totals = TotalsOf(TomorrowsBonus());
  EXPECT_EQ(totals.coins, 35);
  EXPECT_EQ(totals.gems, 5);
  // Both tracks count: 2 + 3 + 4 + 1 = 10. The featured card is the R1, though a C1 is listed
  // before it.
  EXPECT_EQ(totals.cards, 10);
  EXPECT_EQ(totals.featuredCard, "Ovy_17_R1");
}

}  // namespace
}  // namespace qv
