/*
 * Checks the rules GameUlti applies to talent scores, note counts, the song bag, the search
 * history and league ranks. Except for the note counts, each test writes the current save and then
 * calls GameUlti, which reads its input from there and in some cases changes it, so the order of
 * calls matters.
 */
#include "game/data/utilities/GameUlti.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/Strings.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigDefault.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using GameUltiTest = GameFixture;

TEST_F(GameUltiTest, TalentCountsRolesTheLeaderAndAWholeBand) {
  GameSave& save = CurrentSave();
  const BandData& band = ConfigBandData::Instance()->lsBandDatas.at(0);
  ASSERT_EQ(band.lsCharacterIds.size(), 5);
  // The player's deck is one text of ids joined by dashes, while the bot's team is a list. Both
  // get the same five cards, so one expected formula serves both scores.
  save.lsDeckIds[0] = Join(band.lsCharacterIds, "-");
  save.lsDeckTeamB = band.lsCharacterIds;
  const auto card = [&](int slot) {
    return ConfigCharacterData::Instance()->GetCardCharacterDataById(band.lsCharacterIds[slot]);
  };
  const auto stats = [&](int slot) { return card(slot).vocal + card(slot).visual + card(slot).dance; };
  const std::vector<float>& bonus = ConfigDefault::Instance()->lsBonusTalents;
  EXPECT_EQ(GameUlti::GetTalentScore(), stats(0));
  EXPECT_EQ(GameUlti::GetTalentScoreBot(), 0);

  // Four of the five are not owned.
  save.numberCardUnlock = 5;
  // Slot 1 leads: its own stats count plainly, and the other slots are raised by bonus[1]. Slots
  // 2, 3 and 4 also add a share of their visual, vocal and dance.
  const float firstFour = stats(1) + (1 + bonus[1]) * (stats(0) + stats(2) + bonus[2] * card(2).visual + stats(3) +
                                                       bonus[3] * card(3).vocal);
  const float whole = (firstFour + (1 + bonus[1]) * (stats(4) + bonus[4] * card(4).dance)) * (1 + band.percentBonus);
  // The margin leaves room for rounding to a whole number, at most 0.5 off, plus float error.
  EXPECT_NEAR(GameUlti::GetTalentScore(), whole, 0.51);
  // Without its fifth card the team loses both that card's term and the whole-band factor.
  save.lsDeckTeamB.pop_back();
  EXPECT_NEAR(GameUlti::GetTalentScoreBot(), firstFour, 0.51);

  save.lsDeckIds[0] = kStarterCardId;
  const int atFirstLevel = GameUlti::GetTalentScore();
  // One level up must add exactly the first entry of the card's upgrades, index 0.
  ++save.dictCharacterUnlockedDatas.at(kStarterCardId)->level;
  const CardCharacterData& starter = ConfigCharacterData::Instance()->GetCardCharacterDataById(kStarterCardId);
  EXPECT_EQ(GameUlti::GetTalentScore() - atFirstLevel,
            starter.VocalUpgrade(0) + starter.VisualUpgrade(0) + starter.DanceUpgrade(0));
}

TEST_F(GameUltiTest, TheSimpleBotsCountsRoundHalvesToEven) {
  EXPECT_THAT(GameUlti::CalculateNoteDistribution(100), ElementsAre(34, 51, 10, 5));
  // Half of the 51 and 5 above is 25.5 and 2.5, which become 26 and 2. The counts still sum to 50;
  // rounding halves up would give 51.
  EXPECT_THAT(GameUlti::CalculateNoteDistribution(50), ElementsAre(17, 26, 5, 2));
}

TEST_F(GameUltiTest, TheBagPlaysEverySongBeforeAnyRepeats) {
  // The space before 6 is accepted and "x" is skipped. Song 99 is in the bag but not among the
  // arena's songs, so it must not be played.
  RemoteConfigManager::configArenaSong.arenaSongs[0].songUnlock = "5, 6,7,x";
  CurrentSave().lsSongIds = {99};
  for (int round = 0; round < 2; ++round) {
    // A repeat within a round would leave fewer than three ids in the set. The second round shows
    // that an emptied bag is refilled.
    std::set<int> played;
    for (int match = 0; match < 3; ++match)
      GameUlti::RemoveSongFromListSong(*played.insert(GameUlti::GetRandomSong()).first);
    EXPECT_THAT(played, ElementsAre(5, 6, 7));
  }
}

TEST_F(GameUltiTest, AFullSearchHistoryStartsOverWithANewSong) {
  // A save uses up the flag, so it is set before each call; the bare call with 9 below therefore
  // adds nothing.
  const auto playFromSearch = [](int song) {
    CurrentSave().isSaveHistory = true;
    GameUlti::SaveHistorySearch(song);
  };
  for (const int song : {1, 2, 3, 4, 5, 3}) playFromSearch(song);
  GameUlti::SaveHistorySearch(9);
  EXPECT_THAT(CurrentSave().lsIdHistorySearchSongs, ElementsAre(1, 2, 3, 4, 5));
  // The repeated 3 was not added, so five songs fill the list. A sixth new one clears it and
  // stands alone.
  playFromSearch(6);
  EXPECT_THAT(CurrentSave().lsIdHistorySearchSongs, ElementsAre(6));
}

TEST_F(GameUltiTest, ThePlayerWinsTiesInTheLeague) {
  GameSave& save = CurrentSave();
  save.indexLeague = 2;
  std::vector<LeagueUserData> members = LeagueJsonData::Instance()->MembersOf(2);
  GameUlti::SortPlayers(members, save.rankIndex);
  // Ranks count from 0, so a rank equal to the member count means below everyone.
  EXPECT_EQ(GameUlti::GetRankIndex(), members.size());
  save.numberPefect = members.at(0).Perfect - 0.5;
  EXPECT_EQ(GameUlti::GetRankIndex(), 1);
  save.numberPefect = members[0].Perfect;
  EXPECT_EQ(GameUlti::GetRankIndex(), 0);

  // The player is added last with the same score as the leader, so coming first depends on
  // SortPlayers favouring the given rankIndex.
  members.push_back({save.rankIndex, "me", "", save.numberPefect});
  GameUlti::SortPlayers(members, save.rankIndex);
  EXPECT_EQ(members[0].Name, "me");
}

}  // namespace
}  // namespace qv
