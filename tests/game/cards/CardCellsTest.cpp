/*
 * Drives a card cell and the reward popup with observer notices and changes to the current save,
 * then reads their labels, tint and active nodes. The fixture puts the canvas and the UIManager on
 * one node and registers the card screens, so a test can build cells under it or show screens at
 * once. Both tests use a card that the player does not own at the start.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/CardScreens.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/UIClaimed.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/UIManager.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

constexpr auto kUnowned = "Ovy_23_R1";

class CardCells : public GameFixture {
 protected:
  CardCells() {
    canvas.Add<Canvas>();
    canvas.Add<UIManager>();
    RegisterCardScreens();
  }

  Node& canvas = *Node::Create("Canvas");
};

TEST_F(CardCells, AGreyCellComesAliveWhenItsCardIsGranted) {
  SlotCardGameItem& cell = *OwnCardCell(180).BuildUnder(canvas).Get<SlotCardGameItem>();
  cell.OnSetup(kUnowned);
  // The notice names another card, so the cell has to stay grey.
  Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, kStarterCardId);
  EXPECT_EQ(cell.txtLevel->GetText(), "Not found");
  EXPECT_TRUE(cell.imgCard->grey);

  // One of the 13 copies is the card itself, which leaves 12 spare ones for the "12/2" below.
  CurrentSave().SaveCardGame(CatalogueCard(kUnowned), CharacterRarity::Rare, 13);
  Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, kUnowned);
  EXPECT_EQ(cell.txtProgress->GetText(), "12/2");
  EXPECT_TRUE(cell.goArrowUpLevel->IsActiveInHierarchy());
  EXPECT_FALSE(cell.imgCard->grey);

  // The same cell is set up again, so a later notice must not bring the player's own progress
  // back.
  cell.OnSetupArena(kUnowned);
  Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, kUnowned);
  EXPECT_FALSE(cell.txtProgress->GetNode()->IsActiveInHierarchy()) << "an opponent's card shows nothing of ours";
}

TEST_F(CardCells, TheRewardPopupMarksACardNewOnceAndCallsBackOnceHoweverItIsHidden) {
  CurrentSave().lsFirstUnlockCards = {kUnowned};
  const Notices shopNews(ObserverNameEvent::UPDATE_NOTIFY_SHOP);
  int calls = 0;
  // The same card comes twice: the first entry uses up the new mark, and the second shows none.
  Screens()->ShowUI(UIIndex::UIClaimed, UIClaimedParam{.lsIdCardCharacters = {kUnowned, kUnowned},
                                                       .lsValueCardCharacters = {1, 2},
                                                       .lsIdCardItems = {"PackPremium"},
                                                       .lsValueCardItems = {1},
                                                       .callback = Unowned([&] { ++calls; })});
  // This reference is read again after the popup was hidden and reshown, so the test relies on the
  // screen keeping its node.
  Node& entries = *Screens()->FindUI<UIClaimed>(UIIndex::UIClaimed)->transContent;
  const std::vector<CardCell*> cards = entries.GetAllInChildren<CardCell>();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_TRUE(cards[0]->goLabelNew->IsActive());
  EXPECT_FALSE(cards[1]->goLabelNew->IsActive());

  // Two ways of hiding follow each other, and the callback may still run just once.
  Screens()->HideAllUI();
  Screens()->HideUI(UIIndex::UIClaimed);
  EXPECT_EQ(calls, 1);

  // The second showing must have dropped the card entries of the first. The shop notice is counted
  // over both showings.
  Screens()->ShowUI(UIIndex::UIClaimed, UIClaimedParam{.lsIdCardItems = {"Coin"}, .lsValueCardItems = {5}});
  EXPECT_TRUE(entries.GetAllInChildren<CardCell>().empty());
  EXPECT_EQ(entries.GetAllInChildren<CardItemClaimed>().size(), 1u);
  EXPECT_EQ(shopNews.count, 1);
}

}  // namespace
}  // namespace qv
