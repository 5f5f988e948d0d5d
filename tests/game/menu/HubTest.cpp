#include "engine/scene/Templates.h"
#include "engine/ui/NodeSpec.h"
#include "game/menu/hub/HubBadges.h"
#include "game/menu/hub/OfferColumn.h"
#include "game/shop/offers/BaseOfferIconItem.h"
#include "game/shop/offers/OfferIconPaths.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using Hub = GameFixture;

TEST_F(Hub, AFinishedSeasonTrackLeavesTheBadgeToQuestsAndAchievements) {
  StartSeason();
  GameSave& save = CurrentSave();
  EXPECT_FALSE(HasQuestRewardToClaim(save));
  save.progressLevelSeasonalQuest = 1'000'000;
  EXPECT_TRUE(HasQuestRewardToClaim(save));

  // The level now lies past the last one, so the huge progress, which is left in place, no longer
  // earns anything. The badge then depends on the daily quest and the achievement alone.
  save.levelSeasonalQuest = static_cast<int>(RemoteConfigManager::seasonalEventData->levels.size());
  EXPECT_FALSE(HasQuestRewardToClaim(save));
  DailyQuestSaveData& quest = *save.lsDailyQuestSaveDatas.at(0);
  quest.progress = quest.target;
  EXPECT_TRUE(HasQuestRewardToClaim(save));
  quest.isClaimed = true;
  EXPECT_FALSE(HasQuestRewardToClaim(save));
  save.GetAchievementGameData("1")->claimReward = true;
  EXPECT_TRUE(HasQuestRewardToClaim(save));
}

/// An offer that began at 0 has run out.
class FakeIcon : public BaseOfferIconItem {
 public:
  FakeIcon() : BaseOfferIconItem(OfferType::FutureCard) {}
  void UpdateCountdown() override {
    if (countdown != 0) return;
    // The offer leaves the save while the column is still making icons, so the column must cope
    // with a list that shrinks under it.
    std::erase_if(CurrentSave().lsFutureCardOfferDatas,
                  [this](auto& offer) { return offer->indexOffer == indexOffer; });
    SetActive(false);
  }
  void OnIconClicked() override { ++clicks; }
  int clicks = 0;
};

TEST_F(Hub, OffersPastOneThatRanOutGetTheirIconsAndOnlyTheFirstOpens) {
  Templates::Register(OfferIconPath::kFutureCard, [](Node& node) { node.Add<FakeIcon>(); });
  RemoteConfigManager::configOfferFutureCard.duration = 777;
  auto& offers = CurrentSave().lsFutureCardOfferDatas;
  // Offer 0 has a countdown of 0 and removes itself, which leaves four of the five.
  for (int index = 0; index < 5; ++index) AddRecord(offers, {.indexOffer = index, .countdown = index * 100.0});
  Node& grid = Grid(1, kOfferIconSize, {}).With<OfferColumn>().BuildUnder(*Node::Create("Hub"));

  bool isPopUpFree = true;
  grid.Get<OfferColumn>()->CreateOffer(isPopUpFree);

  const std::vector<FakeIcon*> icons = grid.GetAllInChildren<FakeIcon>();
  ASSERT_EQ(icons.size(), 4u);
  EXPECT_FALSE(isPopUpFree);
  for (size_t index = 0; index < icons.size(); ++index) {
    EXPECT_EQ(icons[index]->timer, 777);
    // The first live offer uses up the free popup: it is clicked once, its showUI goes false and
    // isPopUpFree with it, so no other icon opens.
    EXPECT_EQ(icons[index]->clicks, index == 0);
    EXPECT_EQ(offers.at(index)->showUI, index != 0);
  }
  // The column moves by one icon's width to the second page and then wraps round to the first.
  // Each check comes a second into the page's turn.
  for (float page : {0.f, 1.f, 0.f}) {
    Pass(1);
    EXPECT_FLOAT_EQ(grid.Rect().AnchoredPosition().x, -page * kOfferIconSize.x);
    Pass(6.1);
  }
}

}  // namespace
}  // namespace qv
