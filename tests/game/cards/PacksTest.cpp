/*
 * Tests card packs on two levels. The PackRules tests call GrantPack directly and compare its draw
 * with the save, while the PackScreens tests open the screens that present a pack and let time
 * pass until the reward popup appears. Both rest on the same rule: what is shown or returned must
 * match the copies that the save gained. Timed steps depend on the order of Pass calls, because
 * each one moves on from where the last one stopped.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/contacts/Collider.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/NodeSpec.h"
#include "game/cards/CardScreens.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/cards/claimed/UIClaimed.h"
#include "game/cards/packs/PackGachaItem.h"
#include "game/cards/packs/PackRules.h"
#include "game/cards/packs/UIOpenPackUpdate.h"
#include "game/cards/packs/swipe/DragOpen.h"
#include "game/cards/packs/swipe/UIOpenPack.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/framework/screens/UIManager.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using Ids = std::vector<std::string>;

/// Counts the cards themselves, too.
int CopiesOwned() {
  int copies = 0;
  // `flagCharacter` holds the spare copies, so the owned card adds one more: a card with 12 spares
  // counts as 13.
  for (const auto& card : CurrentSave().lsCharacterUnlockedDatas) copies += card->flagCharacter + 1;
  return copies;
}

int Achieved(AchievementGameIndex index) {
  return CurrentSave().GetAchievementGameData(std::to_string(static_cast<int>(index)))->progress;
}

using PackRules = GameFixture;

TEST_F(PackRules, AShopPackStoresEverySlotsCopiesOfACardOfItsRarity) {
  for (int index = 0; index < kShopPackCount; ++index) {
    const PackGachaData pack = ArenaPack(std::to_string(index));
    // The total from before the draw, raised slot by slot below, so a card drawn in two slots is
    // still counted right.
    int expected = CopiesOwned();
    const PackDraw draw = GrantPack(pack, false);
    const Ids& ids = draw.ids;
    EXPECT_EQ(draw.copies, pack.lsNumberCards);
    // The checks that follow read the save as it was loaded again, which shows that GrantPack
    // stored its result.
    Relaunch();
    ASSERT_EQ(ids.size(), pack.lsRarities.size());
    for (size_t slot = 0; slot < ids.size(); ++slot) {
      EXPECT_EQ(OwnedCard(ids[slot])->rarity, pack.lsRarities[slot]);
      EXPECT_EQ(CatalogueCard(ids[slot]).arenaID, "Arena 1");
      expected += pack.lsNumberCards[slot];
    }
    EXPECT_EQ(CopiesOwned(), expected);
  }
  using enum AchievementGameIndex;
  // Each of these achievements must stand at 1 after the loop, so no pack may raise another one's.
  for (const auto opened : {OpenStandardPack, OpenPremiumPack, OpenUltimatePack}) EXPECT_EQ(Achieved(opened), 1);
}

TEST_F(PackRules, ARarityWithNoCardGivesTheNextLowerOneAsWhatItIs) {
  // No Legendary card can be drawn here, so the slot steps down to Epic. The card must be stored
  // as Epic too, and not under the rarity that the pack asked for.
  const Ids ids = GrantPack({.id = "2", .lsRarities = {CharacterRarity::Legendary}, .lsNumberCards = {1}}, false).ids;
  EXPECT_EQ(OwnedCard(ids.at(0))->rarity, CharacterRarity::Epic);
}

TEST_F(PackRules, TheTutorialsPacksWidenTheDeckAndRaiseNoOtherAchievement) {
  GameSave& save = CurrentSave();
  save.SaveCardGame(CatalogueCard("Ovy_35_C1"), CharacterRarity::Common, 1);
  // Emptied so that the check below sees just the cards that the pack adds.
  save.lsFirstUnlockCards.clear();
  // The draw lists both cards, but the copies differ: 1 for the new card and 0 for the one already
  // owned.
  EXPECT_EQ(GrantPack(ArenaPack("4"), true), (PackDraw{{"Ovy_23_C1", "Ovy_35_C1"}, {1, 0}}));
  EXPECT_EQ(OwnedCard("Ovy_35_C1")->flagCharacter, 0) << "an owned card gains nothing";
  EXPECT_EQ(save.lsFirstUnlockCards, (Ids{"Ovy_23_C1", "Ovy_35_C1"}));
  EXPECT_EQ(save.numberCardUnlock, 3);

  // The pack presents three cards, yet the count may rise only from 4 to `kDeckSlots`, where it
  // stops.
  save.numberCardUnlock = 4;
  EXPECT_EQ(GrantPack(ArenaPack("5"), true).ids.size(), 3u);
  EXPECT_EQ(save.numberCardUnlock, kDeckSlots);
  // With the count at its limit, this pack yields an empty draw.
  EXPECT_EQ(GrantPack(ArenaPack("6"), true), PackDraw());
  using enum AchievementGameIndex;
  for (const auto other : {OpenStandardPack, WatchAds, AboveSSRank, ReachPoint}) EXPECT_EQ(Achieved(other), 0);
}

class PackScreens : public GameFixture {
 protected:
  PackScreens() {
    canvas.Add<Canvas>();
    canvas.Add<UIManager>();
    RegisterCardScreens();
    // Set before the first frames run, so that the screens start from this tutorial step.
    CurrentSave().tutorialStepOnBoarding = "102";
    Frames();
  }

  // Gives back a Ref, which turns empty once its screen is gone. The swipe test relies on that to
  // see the screen close.
  template <class Screen>
  Ref<Screen> Open(UIIndex screen, UIPackConfirmationParam order) {
    Screens()->ShowUI(screen, std::move(order));
    return Screens()->FindUIVisible<Screen>(screen);
  }

  Node& canvas = *Node::Create("Canvas");
};

TEST_F(PackScreens, APackOpensOnceHoweverOftenItIsAskedTo) {
  const Notices revealed(ObserverNameEvent::UPGRADE_CARD_CHARACTER);
  const auto screen = Open<UIOpenPackUpdate>(UIIndex::UIOpenPackUpdate, {.idPack = "0"});
  // Asks for the pack to open after a second. The click below comes when that has already happened
  // and must not start a second opening.
  screen->AutoOpenPack(1);
  Pass(1.2);
  screen->OnOpenNowClicked();
  Pass(2);
  // One notice for each of the three cards. A second opening would push the count higher.
  EXPECT_EQ(revealed.count, 3);
  EXPECT_TRUE(screen->lsTxtNumbers[2]->GetNode()->IsActiveInHierarchy());
  Pass(1);
  EXPECT_TRUE(Screens()->FindUIVisible(UIIndex::UIClaimed));
}

TEST_F(PackScreens, TheRewardPopupListsTheCopiesThatTheSaveGot) {
  // The first tutorial pack only presents the starting card; the second holds a card that the player has already.
  for (const int packIndex : {0, 1}) {
    SCOPED_TRACE(packIndex);
    CurrentSave().currentPackIndex = packIndex;
    // Makes sure that the card is owned in both rounds, before the copies are counted.
    CurrentSave().SaveCardGame(CatalogueCard("Ovy_35_C1"), CharacterRarity::Common, 1);
    std::map<std::string, int> before;
    // Same sum as in CopiesOwned, kept per card. A card missing from the map reads as 0 later,
    // which is right for one that was not owned.
    for (const auto& card : CurrentSave().lsCharacterUnlockedDatas) before[card->idCard] = card->flagCharacter + 1;

    // The ids of the tutorial packs follow those of the shop packs, so index 0 becomes the id
    // `kShopPackCount`.
    const std::string idPack = std::to_string(packIndex + kShopPackCount);
    Open<UIOpenPackUpdate>(UIIndex::UIOpenPackUpdate, {.idPack = idPack, .isTutorialPack = true})->OnOpenNowClicked();
    Pass(4);
    const auto popup = Screens()->FindUIVisible<UIClaimed>(UIIndex::UIClaimed);
    ASSERT_TRUE(popup);
    int entries = 0;
    for (const SlotCardClaimedItem* entry : popup->transContent->GetAllInChildren<SlotCardClaimedItem>()) {
      const std::string& id = entry->slotCardLibraryItem->GetIDCard();
      // A new card without spares gives 0 + 1 - 0 = 1, and an owned one that gained nothing gives
      // 0 + 1 - 1 = 0. A card that is presented but not in the save counts as 0.
      const int gained = OwnedCard(id) ? OwnedCard(id)->flagCharacter + 1 - before[id] : 0;
      EXPECT_EQ(entry->txtNumberBelow->GetText(), CopiesText(gained)) << id;
      ++entries;
    }
    // Without this, a popup with no entries would pass, since the loop would check nothing.
    EXPECT_GT(entries, 0);
    // Puts the popup away, so that the search in the next round does not find this one.
    popup->Hide();
    Frames();
  }
}

TEST_F(PackScreens, TheShopsCellChargesOnceAndFollowsThePacksHeld) {
  PackGachaItem& cell = *PackGachaCell(1).BuildUnder(canvas).Get<PackGachaItem>();
  cell.OnSetup(1);
  EXPECT_FALSE(cell.goOpen->IsActive());
  // The cell must pick up the change from the save by itself, as OnSetup is not called again.
  CurrentSave().UpdatePackData(1, 2);
  EXPECT_TRUE(cell.goOpen->IsActive());
  EXPECT_EQ(cell.txtNumber->GetText(), "2/1");

  const int price = cell.packGachaData->valueGem;
  // Enough for two packs, so a second charge would go through and show as 0 gems left.
  CurrentSave().Gem = 2 * price;
  cell.OnBuyPackClicked();
  cell.OnBuyPackClicked();
  EXPECT_EQ(CurrentSave().Gem, price);
}

TEST_F(PackScreens, TheSwipeScreenCountsItsCardsDownWhenHurriedAndFansOutNoMoreThanItHas) {
  const auto screen = Open<UIOpenPack>(UIIndex::UIOpenPack, {.idPack = "4", .isTutorialPack = true});
  screen->OnOpenNowClicked();
  EXPECT_EQ(screen->transParentOpenAllCard->ChildCount(), 2);
  // By now one of the two cards is counted off and the other still waits.
  Pass(2.2);
  EXPECT_EQ(screen->txtCountCard->GetText(), "1");
  EXPECT_FLOAT_EQ(screen->transParentOpenAllCard->Child(0)->Rect().AnchoredPosition().x, -300);

  // Counting starts here, so it covers just the card that was still left.
  const Notices revealed(ObserverNameEvent::UPGRADE_CARD_CHARACTER);
  // Hurrying takes the counter to 0 at once, while the reveal itself still needs its time.
  screen->ShowOpenCard();
  EXPECT_EQ(screen->txtCountCard->GetText(), "0");
  Pass(1.4);
  EXPECT_EQ(revealed.count, 1);
  Pass(0.5);
  EXPECT_FALSE(screen);
  EXPECT_TRUE(Screens()->FindUIVisible(UIIndex::UIClaimed));
}

TEST_F(PackScreens, TheBladeCutsOnlyWhileItMovesFast) {
  Node& node = *canvas.AddChild("Blade");
  const DragOpen& blade = *node.Add<DragOpen>();
  // Feeds one pointer event into one input frame, lets the scene react and reports whether the
  // blade's collider is on.
  const auto cutsAfter = [&](InputEvent::Type type, float x) {
    Input::Push({.type = type, .position = {x, 900}});
    Input::BeginFrame();
    Frames();
    return node.Get<Collider>()->IsEnabled();
  };
  using enum InputEvent::Type;
  EXPECT_FALSE(cutsAfter(PointerDown, 800));
  // A move of 20 within the frame is too slow to cut, while the next one, 280 to the left, is fast
  // enough.
  EXPECT_FALSE(cutsAfter(PointerMove, 780));
  EXPECT_TRUE(cutsAfter(PointerMove, 500));
  EXPECT_EQ(blade.direction, DragOpen::SwipeDirection::Left);
  // The pointer jumps by another 300, but lifting it ends the cut whatever the distance.
  EXPECT_FALSE(cutsAfter(PointerUp, 200));
  // Input is shared by the whole program, so the pointer state must not leak into the next test.
  Input::Reset();
}

}  // namespace
}  // namespace qv
