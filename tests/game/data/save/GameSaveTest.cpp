/*
 * Exercises the rules by which a player's save takes in rewards, achievements, quests, songs and
 * offers. The tests change the current save through its methods, then read its fields or count the
 * notices that were sent. Toasts go out over time, so tests let it pass before counting them, and
 * Relaunch shows what was really stored.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/data/tables/ConfigAchievementGame.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigDailyQuest.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/UIManager.h"
#include "platform/device/DeviceInfo.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using GameSaveTest = GameFixture;

// Stands in for the claim popup and keeps the parameters it was opened with, so a test can read
// what the player would have been shown.
struct ClaimedPopup : BaseUI {
  void OnSetUp(const UIParamRef& param) override { shown = param.As<UIClaimedParam>(); }
  std::shared_ptr<UIClaimedParam> shown;
};

TEST_F(GameSaveTest, GrantsEachKindOfRewardAndSkipsTheRest) {
  Ref<ClaimedPopup> popup;
  Node::Create("Screens", nullptr, [&](Node& root) {
    popup = root.AddChild("Claimed")->Add<ClaimedPopup>();
    popup->uiIndex = UIIndex::UIClaimed;
    root.Add<UIManager>()->lsUI = {popup};
  });
  UIManager::Instance()->Init();
  GameSave& save = CurrentSave();
  const Notices coins(ObserverNameEvent::UPDATE_COIN);

  // Entries with no amount, a bad or zero amount, no name or an unknown name are skipped without
  // stopping the rest, so just Gem:7 counts for gems.
  save.ClaimReward({"Coin_2:50", "Gem", "Gem:x", "Gem:0", "", ":4", "Hat:1", "Gem:7", "PackPremium:2", "AdTicket:3",
                    "Ovy_23_R1:5", "Ovy_23_R1:2", "CardEpic:1"},
                   true, true);

  EXPECT_EQ(save.Coin, 550);
  EXPECT_EQ(coins.count, 1);
  EXPECT_EQ(save.Gem, 7);
  EXPECT_EQ(save.AdTicket, 3);
  EXPECT_THAT(save.lsPackNumbers, ElementsAre(0, 2, 0));
  // The first of 5 + 2 copies unlocks the card and the other 6 are counted here.
  EXPECT_EQ(save.dictCharacterUnlockedDatas.at("Ovy_23_R1")->flagCharacter, 6);
  EXPECT_EQ(save.lsCharacterUnlockedDatas.back()->rarity, CharacterRarity::Epic);
  ASSERT_TRUE(popup->shown);
  EXPECT_THAT(popup->shown->lsIdCardItems, ElementsAre("Coin_2", "Gem", "PackPremium", "AdTicket"));
  EXPECT_THAT(popup->shown->lsValueCardItems, ElementsAre(50, 7, 2, 3));
  EXPECT_THAT(popup->shown->lsValueCardCharacters, ElementsAre(5, 2, 1));

  // 550 plus the largest int would overflow; the balance stops at the limit instead.
  save.AddCoin(std::numeric_limits<int>::max());
  EXPECT_EQ(save.Coin, std::numeric_limits<int>::max());
}

TEST_F(GameSaveTest, ANewCardCountsItsCharacterOnceAndAnEpicOpensOneOffer) {
  GameSave& save = CurrentSave();
  save.ClaimReward({"Ovy_25_R1:1", "Ovy_25_SR1:1", "Ovy_25_SR1:1"}, false, false);

  // The second Ovy_25_SR1 is no longer new, so it adds neither a list entry nor a second offer.
  EXPECT_THAT(save.lsNewCards, ElementsAre("Ovy_25_R1", "Ovy_25_SR1"));
  EXPECT_EQ(save.GetAchievementGameData("3")->progress, 2);
  ASSERT_EQ(save.lsOfferSaveDatas.size(), 1);
  EXPECT_FALSE(save.CheckAvalableOffer(OfferType::HeadStart));
  EXPECT_EQ(save.GetOfferSaveDataByIndex(0)->headStartOfferData->idCharacter, "Ovy_25_SR1");
  EXPECT_EQ(CountdownManager::Instance()->CheckTimeOffer(100, save.lsOfferSaveDatas[0]->countdown), 100);
}

TEST_F(GameSaveTest, OnlyAnUnclaimedMissionOfAnAvailableSongRaisesTheBadge) {
  GameSave& save = CurrentSave();
  RemoteConfigManager::configArenaSong.arenaSongs[0].songUnlock = "39,40";
  for (const int song : {3, 39}) save.AddNewSongAchievementSaveData(song);

  // Song 3 is not in the list set above, so its mission does not raise the badge, and 99 on song
  // 39 raises nothing either.
  save.UpdateSongAchievementSaveData(3, 1);
  save.UpdateSongAchievementSaveData(39, 99);
  EXPECT_FALSE(save.ShowNotifySong());
  save.UpdateSongAchievementSaveData(39, 1);
  EXPECT_TRUE(save.ShowNotifySong());
  save.ClaimedSongAchievementSaveData(39, 1);
  EXPECT_FALSE(save.ShowNotifySong());
}

TEST_F(GameSaveTest, AnAchievementAnnouncesEachStepOnceAndEndsAfterTheLast) {
  GameSave& save = CurrentSave();
  save.countStartNewFeature = 2;
  const AchievementGameItem& item = ConfigAchievementGame::Instance()->GetAchievementGameByID("8");
  const Notices toasts(ObserverNameEvent::COMPLETE_ACHIEVEMENT);
  const auto add = [&](int notes) { save.SaveAchievementGame(AchievementGameIndex::PerfectNotes, notes, true); };

  add(item.GetTargetAchievement(0) - 1);
  EXPECT_EQ(toasts.count, 0);
  add(1);
  // This passes the later targets too, yet a second toast must not come while the first step is
  // unclaimed.
  add(1'000'000);
  Pass(5);
  EXPECT_EQ(toasts.count, 1);

  const auto record = save.GetAchievementGameData("8");
  const int steps = item.GetLengthAchievement();
  // One claim more than there are steps: the last finds nothing to claim and must leave the index
  // at the end.
  for (int claim = 0; claim <= steps; ++claim) {
    EXPECT_EQ(record->claimReward, claim < steps);
    save.ClaimAchievementGameReward("8");
  }
  Relaunch();
  EXPECT_EQ(CurrentSave().GetAchievementGameData("8")->indexAchievementItem, steps);
  EXPECT_EQ(CurrentSave().GetAchievementGameData("8")->target, item.GetTargetAchievement(steps - 1));
}

TEST_F(GameSaveTest, ToastsOfTheTutorialWaitAndThenFollowOneAnother) {
  GameSave& save = CurrentSave();
  const Notices toasts(ObserverNameEvent::COMPLETE_ACHIEVEMENT);
  save.SaveAchievementGame(AchievementGameIndex::PerfectNotes, 1'000'000, /*isIngame=*/true);
  Pass(5);
  EXPECT_EQ(toasts.count, 0);

  save.countStartNewFeature = 2;
  // The toast held back and this one go out in turn: one within 1.5 seconds, the other a second
  // later.
  save.SaveAchievementGame(AchievementGameIndex::GreateNotes, 1'000'000, /*isIngame=*/true);
  Pass(1.5);
  EXPECT_EQ(toasts.count, 1);
  Pass(1);
  EXPECT_EQ(toasts.count, 2);
}

TEST_F(GameSaveTest, QuestsProgressOnlyWhenOpenAndPayOnce) {
  GameSave& save = CurrentSave();
  const int id = static_cast<int>(DailyQuestIndex::SpendCoin);
  const auto hold = [&] { return AddRecord(save.lsDailyQuestSaveDatas, {.id = id, .target = 10}); };

  const auto withoutSeason = hold();
  save.countStartNewFeature = 1;
  save.AddCoin(-4);
  save.SetSeasonalQuest();
  save.ClaimSeasonalLevel();
  EXPECT_EQ(withoutSeason->progress, 0);
  EXPECT_TRUE(save.lsSeasonalQuestSaveDatas.empty());

  StartSeason();
  save.ClearAllSeasonalQuest();
  const auto quest = hold();
  save.AddCoin(-4);
  // Only spending with the feature open moves the quest: -4 makes 4, the 9 earned adds nothing,
  // and the last -4 falls while it is shut.
  save.AddCoin(9);
  save.countStartNewFeature = 0;
  save.AddCoin(-4);
  EXPECT_EQ(quest->progress, 4);

  save.ClaimDailyQuest(id);
  save.ClaimDailyQuest(id);
  EXPECT_EQ(save.progressLevelSeasonalQuest, ConfigDailyQuest::Instance()->GetDailyQuestByID(id).tokenReward);

  // The first level costs 250, so 260 pays for one and leaves 10, too little for the second claim.
  save.progressLevelSeasonalQuest = 260;
  save.ClaimSeasonalLevel();
  save.ClaimSeasonalLevel();
  Relaunch();
  EXPECT_EQ(CurrentSave().levelSeasonalQuest, 1);
  EXPECT_EQ(CurrentSave().progressLevelSeasonalQuest, 10);
}

TEST_F(GameSaveTest, TheDeviceTierNeedsAllThreeFigures) {
  // The weakest figure decides. Memory must exceed its bound, as 6000 is Medium and 6001 High,
  // while 1536 of graphics memory already reaches Medium and 1535 does not.
  const struct {
    int memory, processors, graphics;
    DeviceTier tier;
  } cases[] = {{6001, 6, 4000, DeviceTier::High},   {6000, 6, 4000, DeviceTier::Medium},
               {8000, 5, 4000, DeviceTier::Medium}, {4001, 4, 1536, DeviceTier::Medium},
               {4000, 8, 4000, DeviceTier::Low},    {8000, 8, 1535, DeviceTier::Low}};
  for (const auto& [memory, processors, graphics, tier] : cases) {
    platform->Device() = {.systemMemoryMb = memory, .processorCount = processors, .graphicsMemoryMb = graphics};
    EXPECT_EQ(GameSave::GetDeviceTier(), tier) << memory << " " << processors << " " << graphics;
  }
}

}  // namespace
}  // namespace qv
