/*
 * Checks where the player's points place them among the members of a league rung, and that a
 * promotion stores the place held in the rung above.
 */
#include "game/progression/league/Ladder.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using LeagueTest = GameFixture;

TEST_F(LeagueTest, ThePlayerRanksByPointsAndWinsTies) {
  const std::vector<LeagueUserData> members = LeagueJsonData::Instance()->MembersOf(0);
  const int last = static_cast<int>(members.size());
  const double third = members.at(2).Perfect;
  // A score equal to the third member's takes index 2, ahead of that member, and half a point less
  // gives 3. The player adds a row to the table, so last place is the member count itself.
  const std::pair<double, int> kCases[] = {{1e6, 0}, {third, 2}, {third - 0.5, 3}, {0, last}};
  for (const auto& [points, place] : kCases) {
    CurrentSave().numberPefect = points;
    const Standings table = Standings::OfCurrentRung();
    EXPECT_EQ(table.PlayerIndex(), place) << points;
    EXPECT_EQ(table.At(place).Name, CurrentSave().name);
    for (int index = 1; index < table.Size(); ++index) EXPECT_GE(table.At(index - 1).Perfect, table.At(index).Perfect);
  }
}

TEST_F(LeagueTest, APromotionStoresThePlaceInTheNewRung) {
  CurrentSave().numberPefect = LeagueJsonData::Instance()->MembersOf(1).at(5).Perfect;
  CurrentSave().rankIndex = 0;
  Promote();
  EXPECT_EQ(CurrentSave().indexLeague, 1);
  EXPECT_EQ(CurrentSave().rankIndex, 5);
}

}  // namespace
}  // namespace qv
