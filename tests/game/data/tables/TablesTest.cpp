/*
 * Checks how the game's tables unpack lists written as text, how their lookups fall back, and how
 * they draw random cards and quests. Some tests parse a small table from JSON through From, so the
 * expected entry can be read off the literal, while others ask the shared Instance() and so depend
 * on the game's own data. The draws also read the current save, which DrawTest replaces for each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Json.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigBonusMultiplier.h"
#include "game/data/tables/ConfigBot.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigColor.h"
#include "game/data/tables/ConfigDailyQuest.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigItem.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/data/tables/ConfigRarity.h"
#include "game/data/tables/ConfigRevive.h"
#include "game/data/tables/ConfigSeasonalQuest.h"
#include "game/data/tables/ConfigStreak.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Parses a table and fails the test if the parse reports a problem or an ignored key, so a
// misspelt key in a literal cannot pass unnoticed. It uses EXPECT because ASSERT cannot be used in
// a function that returns a value, so the table is handed back even after a failure.
template <class Table>
Table From(std::string_view json) {
  Table table;
  const JsonResult result = FromJson(json, table);
  EXPECT_TRUE(result && result.problems.empty() && result.ignored.empty()) << json;
  return table;
}

TEST(Tables, ReadTheListsPackedInTheirTexts) {
  // A dash separates entries and a colon separates name from number. In statIncrease each
  // dash-separated entry is one upgrade, with its stats in the order visual, vocal, dance, so
  // index 1 gives 4, 5 and 6.
  const CardCharacterData card{.attribute = "Score_Boost:12.5-Duration:8", .statIncrease = "a:1;b:2;c:3-a:4;b:5;c:6"};
  EXPECT_EQ(card.SkillID(), "Score_Boost");
  EXPECT_EQ(std::pair(card.PercentBonus(), card.PercentDuration()), std::pair(12.5F, 8.0F));
  EXPECT_EQ(std::tuple(card.VisualUpgrade(1), card.VocalUpgrade(1), card.DanceUpgrade(1)), std::tuple(4, 5, 6));
  // An index before the first upgrade or past the last gives 0.
  EXPECT_EQ(std::pair(card.VocalUpgrade(-1), card.VocalUpgrade(2)), std::pair(0.0F, 0.0F));

  const RarityData rarity{.updateMaterial = "card:2;coin:20-card:4;coin:40"};
  EXPECT_EQ(std::tuple(rarity.GetFlagByLevel(1), rarity.GetCoinByLevel(1), rarity.GetCoinByLevel(2)),
            std::tuple(4, 40, 0));
  EXPECT_EQ(ArenaData{.trophyWinLose = "15:-5"}.TroyphyLose(), -5);

  // Titles, targets, rewards and reward items are parallel lists. Past the end, at step 2, the
  // title and description stay on the last entry ("II" and 9), while the target and reward become
  // -1.
  const AchievementGameItem item{"1", "Star {0}", "I-II", "Win {0}", "3-9", "10-20", "Coin-Gem"};
  const auto step = [&](int n) {
    return std::tuple(item.GetTitleAchievement(n), item.GetDescriptionAchievement(n), item.GetTargetAchievement(n),
                      item.GetRewardAchievement(n), item.GetRewardItemAchievement(n));
  };
  EXPECT_THAT(step(0), testing::FieldsAre("Star I", "Win 3", 3, 10, "Coin"));
  EXPECT_THAT(step(2), testing::FieldsAre("Star II", "Win 9", -1, -1, ""));
}

TEST(Tables, LookupsFallBackEachInItsOwnWay) {
  const auto* arenas = ConfigArena::Instance();
  // The last arena is its own next one. An unknown name gets the same answer as the first arena
  // would.
  EXPECT_EQ(arenas->GetNextArena("Arena 7").arenaID, "Arena 7");
  EXPECT_EQ(arenas->GetNextArena("nowhere").arenaID, "Arena 2");
  EXPECT_THAT(arenas->GetListArenaIDs("nowhere"), ElementsAre("Arena 1"));
  EXPECT_EQ(ConfigItem::Instance()->GetItemGameDataById("coin").spriteItem, "");
  EXPECT_EQ(ConfigCharacterData::GetRarity("Epic"), CharacterRarity::Epic);
  // Rarity names are case sensitive, and an unmatched one counts as Common.
  EXPECT_EQ(ConfigCharacterData::GetRarity("epic"), CharacterRarity::Common);

  const auto* packs = ConfigPackGacha::Instance();
  // Comparing addresses proves which entry was returned, where equal contents could hide a wrong
  // one. A pack missing from Arena 3 falls back to the first pack of the first arena, not of Arena
  // 3.
  EXPECT_EQ(&packs->GetPackGachaData("Arena 3", "2"), &packs->lsArenaPackGachaDatas[2].lsPackGachaDatas[2]);
  EXPECT_EQ(&packs->GetPackGachaData("Arena 3", "9"), &packs->lsArenaPackGachaDatas[0].lsPackGachaDatas[0]);

  // With id 4 present twice the later entry wins, and an unknown id gets the first entry.
  const auto colours = From<ConfigColor>(R"({"lsNodeColors": [{"id": 0}, {"id": 4}, {"id": 4}, {"id": 5}]})");
  EXPECT_EQ(&colours.GetConfigColorByID(4), &colours.lsNodeColors[2]);
  EXPECT_EQ(&colours.GetConfigColorByID(9), &colours.lsNodeColors[0]);

  // No entry has both stage 3 and index 1. The one with stage 3 is taken over the one that has
  // index 1 under stage 4.
  const auto revives = From<ConfigRevive>(R"({"lsConfigReviveDatas": [{}, {"stage": 3}, {"index": 1, "stage": 4}]})");
  EXPECT_EQ(&revives.GetConfigReviveByIndex(3, 1), &revives.lsConfigReviveDatas[1]);

  // Single items come before offers, and part of a pack name is enough: "gem_1" matches "gem_10"
  // and costs 5, not the offer's 1. In an offer, ids and prices pair up by position, so "sale"
  // costs 2.
  const auto store = From<ConfigIAP>(R"({"lsIAPItemDatas": [{"packName": "gem_10", "price": 5}], "lsOfferIAPDatas":
      [{"lsProductIDs": ["gem_1", "sale"], "lsOfferIAPItemDatas": [{"prices": 1}, {"prices": 2}]}]})");
  for (const auto& [id, price] : {std::pair{"gem_1", 5}, {"sale", 2}, {"other", 0}})
    EXPECT_EQ(store.GetPriceByProductID(id), price) << id;
}

TEST(Tables, BandsAndStepsIncludeTheirBounds) {
  // Neighbouring bands share a bound and the lower band takes it, so 100 is in band 0 and 100.5 in
  // band 1. Power above every band gets the last one.
  const ConfigBonusMultiplier bonus{{{0, 100, 0}, {100, 200, 1}, {200, 1000, 2}}};
  for (const auto& [power, band] : {std::pair{100.0, 0}, {100.5, 1}, {1000, 2}, {5000, 2}}) {
    EXPECT_EQ(bonus.GetBonusMultiplierDataByPower(power).percentBonus, band) << power;
  }

  // Here the steps end at the running sums 10, 30 and 60, and reaching an end moves on to the next
  // step: 29 is still in step 20, and 30 is in step 30. From 60 on the last step holds.
  ConfigStreak streak{.lsConfigStreakComboDatas = {{10}, {20}, {30}, {40}}};
  for (const auto& [combo, step] : {std::pair{9, 10}, {10, 20}, {29, 20}, {30, 30}, {59, 30}, {60, 40}, {100, 40}}) {
    EXPECT_EQ(streak.GetConfigStreakComboByNumber(combo).number, step) << combo;
  }
  // Running sums alone would put 20 in the step of 50, between 10 and 60. The expected answer is
  // the last step, so a lookup rewritten as a plain running sum would fail here.
  streak.lsConfigStreakComboDatas = {{10}, {50}, {5}};
  EXPECT_EQ(streak.GetConfigStreakComboByNumber(20).number, 5);
  for (const auto& [level, hits] : {std::pair{0, 0}, {2, 30}, {9, 60}}) {
    EXPECT_EQ(ConfigStreak::Instance()->GetTotalStreakByLevel(level, SongType::Normal), hits);
  }

  // The percentages add up to the limits 50, 70 and 80, each included in its grade. A roll of 81
  // is past them all and gets 0.
  const BotByNoteData chances{.perfectPercent = 50, .greatPercent = 20, .coolPercent = 10};
  for (const auto& [roll, grade] : {std::pair{50, 4}, {51, 3}, {70, 3}, {80, 2}, {81, 0}})
    EXPECT_EQ(chances.GetIndexCombo(roll), grade) << roll;
}

TEST(Tables, TheRemoteValuePicksTheBotSet) {
  const auto bots = From<ConfigBot>(R"({"LsConfigBotDatas": [
      {"id": "set A", "lsBotByTrophyDatas": [{"trophyRange": [0, 9]}, {"trophyRange": [10, 99]}]},
      {"id": "set B", "haveScoreEndNote": true, "lsBotByTrophyDatas": [{"trophyRange": [1, 5]}, {"trophyRange": [6, 20]}]}]})");
  // The third value is the lower bound of the expected trophy range. "B" finds "set B" by part of
  // its id; 20 is still inside [6, 20], while 21 is past the set's last range and drops to its
  // first. With the unknown "C" the answer starts at 0, although 10 lies in set A's second range.
  const std::tuple<const char*, int, float, bool> cases[] = {
      {"B", 20, 6, true}, {"B", 21, 1, true}, {"", 10, 10, false}, {"C", 10, 0, false}};
  for (const auto& [set, trophies, from, scoresEndNote] : cases) {
    RemoteConfigManager::configBot = set;
    EXPECT_EQ(bots.GetBotDataByTrophy(trophies).trophyRange.x, from) << set << trophies;
    EXPECT_EQ(bots.HaveScoreEndNote(), scoresEndNote) << set;
  }
}

// Gives each test a fresh current save and drops it afterwards, so an arena or a held quest set by
// one test cannot affect the next one's draws.
class DrawTest : public testing::Test {
 protected:
  DrawTest() { GameSaveManager::CurrentSave = std::make_unique<GameSave>(); }
  ~DrawTest() override { GameSaveManager::CurrentSave.reset(); }

  // A multiset keeps duplicates, so a quest drawn twice shows up as a repeated id.
  static std::multiset<int> Ids(const auto& quests) {
    std::multiset<int> ids;
    for (const auto* quest : quests) ids.insert(quest->id);
    return ids;
  }
};

TEST_F(DrawTest, CardsComeFromTheArenasReached) {
  CurrentSave().arenaID = "Arena 2";
  const auto* cards = ConfigCharacterData::Instance();
  EXPECT_EQ(cards->GetListCardByRarity(CharacterRarity::Rare).front()->arenaID, "Arena 2");

  // No card is Legendary, so these draws step down to the Epic cards.
  std::set<std::string> drawn;
  // The draws are random, so a hundred of them make it very likely that both arenas turn up. The
  // set must then hold exactly those two kinds, and each team five different cards.
  for (int draw = 0; draw < 100; ++draw) {
    const auto& card = cards->GetRandomCardCharacterByRarity(CharacterRarity::Legendary);
    drawn.insert(card.rarity + " of " + card.arenaID);
    const auto team = cards->GetRandomCardTeamB();
    ASSERT_EQ(std::set(team.begin(), team.end()).size(), 5U);
  }
  EXPECT_THAT(drawn, ElementsAre("Epic of Arena 1", "Epic of Arena 2"));
}

TEST_F(DrawTest, QuestsAreOpenUnheldAndDistinct) {
  const auto daily = From<ConfigDailyQuest>(R"({"records": [
      {"id": 1, "arenaID": "Arena 1"}, {"id": 2, "arenaID": "Arena 2"}, {"id": 3, "arenaID": "nowhere"}]})");
  // Asking for more than is open returns just what is open. Quest 2 waits for Arena 2, while an
  // unknown arena does not keep quest 3 out.
  EXPECT_THAT(Ids(daily.GetRandomDailyQuest(5)), ElementsAre(1, 3));
  EXPECT_EQ(daily.GetRandomDailyQuest(1).size(), 1U);
  EXPECT_TRUE(daily.GetRandomDailyQuest(-1).empty());

  // A quest already held in the save must not be drawn again, so 2 is missing below.
  CurrentSave().lsSeasonalQuestSaveDatas.push_back(
      std::make_shared<SeasonalQuestSaveData>(SeasonalQuestSaveData{.id = 2}));
  const auto seasonal = From<ConfigSeasonalQuest>(R"({"records": [{"id": 1}, {"id": 2}, {"id": 3}]})");
  EXPECT_THAT(Ids(seasonal.GetRandomSeasonalQuests(4)), ElementsAre(1, 3));
}

}  // namespace
}  // namespace qv
