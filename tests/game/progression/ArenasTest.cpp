/*
 * Checks what entering an arena unlocks, where the trophy road puts its marker, and how arena
 * rewards are paid. The fixture builds a canvas with the card and arena screens, so that screens
 * and single cells can be shown without playing through the menus. Results are read from the save
 * or from the components under that canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/Lists.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/cards/CardScreens.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/screens/UIManager.h"
#include "game/progression/arena/ArenaRewardItem.h"
#include "game/progression/arena/ArenaRules.h"
#include "game/progression/arena/ArenaScreens.h"
#include "game/progression/arena/TrophyRoad.h"
#include "game/theme/Kit.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

// The canvas is a member with an initializer, so it exists before the constructor's body adds to
// it. The screens are registered before the first frames run, and must be before a test shows one.
class Arenas : public GameFixture {
 protected:
  Arenas() {
    canvas.Add<Canvas>();
    canvas.Add<UIManager>();
    RegisterCardScreens();
    RegisterArenaScreens();
    Frames();
  }

  static void Enter(const char* arenaID) { EnterArena(ConfigArena::Instance()->GetArenaDataById(arenaID)); }

  Node& canvas = *Node::Create("Canvas");
};

TEST_F(Arenas, TheSecondBringsOffersAndTheDailyRewardAndTheThirdTheLeague) {
  Enter("Arena 1");
  EXPECT_TRUE(CurrentSave().lsSpecialOfferDatas.empty());
  Enter("Arena 2");
  Relaunch();
  // Taken after the relaunch, so that the checks see the save the game came back with.
  const GameSave& save = CurrentSave();
  EXPECT_TRUE(save.isShowDailyReward);
  EXPECT_FALSE(save.isUnlockLeague);
  ASSERT_EQ(Count(save.lsStarterPacks), 1);
  std::vector<std::string> items;
  for (const SaleItemData& item : save.lsStarterPacks[0]->lsStarterpackItemDatas) items.push_back(item.idItem);
  EXPECT_EQ(items, (std::vector<std::string>{"Gem", "Ovy_17_SR1", "Ovy_25_SR1", "Ovy_17_R1", "Ovy_35_R1", "Coin_2"}));

  Enter("Arena 3");
  EXPECT_TRUE(save.isUnlockLeague);
  // Still one: the third arena must not add a second starter pack.
  EXPECT_EQ(Count(save.lsStarterPacks), 1);
  ASSERT_EQ(Count(save.lsSpecialOfferDatas), ConfigDefault::Instance()->maxSpecialOfferCount);
  EXPECT_EQ(save.lsSpecialOfferDatas[0]->idCard, "Ovy_17_SR1") << "the Common before it makes no offer";
  EXPECT_NE(save.lsSpecialOfferDatas[0]->productID, save.lsSpecialOfferDatas[1]->productID) << "Epic, then Rare";
}

// The fill is measured along each stretch of road, not from the start, so 6 and 36 trophies both
// stand at 0.4 of their own. Comparing whole lists also catches a second marker left showing
// elsewhere.
TEST_F(Arenas, OneMarkerStandsWhereTheTrophiesHaveCome) {
  const struct {
    int trophy;
    std::vector<float> markers;
  } cases[] = {{0, {}}, {6, {0.4f}}, {15, {}}, {36, {0.4f}}, {45, {1}}, {95, {0.25f}}, {5000, {}}};
  for (const auto& [trophy, markers] : cases) {
    CurrentSave().trophy = trophy;
    Screens()->ShowUI(UIIndex::UIArenaList);
    std::vector<float> found;
    for (const TrophyRoad* road : canvas.GetAllInChildren<TrophyRoad>(true)) {
      if (road->goMarker->IsActive()) found.push_back(road->imgFill->FillAmount());
    }
    EXPECT_EQ(found, markers) << trophy;
    // Closes the list so that the next row opens it again with its own trophies.
    Screens()->HideAllUI();
  }
}

TEST_F(Arenas, EachKindOfRewardPaysOnce) {
  // flagCharacter counts the copies beyond the first, so an owned card with 2 there makes 3, and a
  // card not owned makes 0.
  const auto copiesOf = [](const char* id) { return OwnedCard(id) ? OwnedCard(id)->flagCharacter + 1 : 0; };
  const struct {
    ArenaRewardItemData reward;
    std::function<int()> held;
  } cases[] = {
      {{false, "Gem", 20, 1}, [] { return CurrentSave().Gem; }},
      {{false, "Anything", 100, 2}, [] { return CurrentSave().Coin; }},
      {{true, "Ovy_07_R1", 3, 3}, [&] { return copiesOf("Ovy_07_R1"); }},
      {{false, "CardEpic", 2, 4}, [&] { return copiesOf("Ovy_25_SR1"); }},
  };
  ArenaRewardItem& cell = *Embed(ArenaRewardView).BuildUnder(canvas).Get<ArenaRewardItem>();
  for (const auto& [reward, held] : cases) {
    const int before = held();
    // The one cell serves all rewards, so setting it up must make it claimable again after the
    // last claim.
    cell.OnSetup(reward);
    cell.OnClaimedClicked();
    // The second click must pay nothing, or the difference below would be twice the number.
    cell.OnClaimedClicked();
    EXPECT_EQ(held() - before, reward.number) << reward.idItem;
  }
}

}  // namespace
}  // namespace qv
