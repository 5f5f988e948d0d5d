/*
 * Runs the library card cell from set-up through selection to the detail screen. OnSetup draws the
 * card, offers Upgrade or Details, prices the next level and subscribes to three topics, whose
 * callbacks redraw what changed until OnDisable. With a collection as parent, a tap selects the
 * card, opens its details or offers it for a deck change, and the parent's chooseCardItem records
 * the cell. OnSetupCardClaim shows a reward and neither subscribes nor sets a price.
 */
#include "game/cards/cells/SlotCardLibraryItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/cards/UpgradeTutorial.h"
#include "game/cards/collection/UICardCollection.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

constexpr Color colorText = palette::kRed;
constexpr Color colorNormalText = kWhite;

}  // namespace

void SlotCardLibraryItem::OnSetup(const std::string& id, UICardCollection* collection) {
  goSelect->SetActive(false);
  parent = collection;
  isFound = ShowCardWithProgress(id);
  // ShowCardWithProgress leaves the frame hidden for a card that is not held; here it stays
  // visible behind "Not found".
  imgTextFrame->SetActive(true);
  // Comes after ShowCardWithProgress, which sets the slider value and isMaxLevel that this reads.
  UpdateColorSliderProgress();
  ShowCost();
  FollowChanges(true);
}

void SlotCardLibraryItem::OnSetupCardClaim(const std::string& id) {
  goSelect->SetActive(false);
  ShowCard(id);
  goBtnDetail->SetActive(true);
  goBtnUpgrade->SetActive(false);
}

// Judged by the bar as drawn, not by the save, so it also fits a record that a screen passed to
// ShowProgress itself.
bool SlotCardLibraryItem::CanUpgradeLevel() const { return sliderProgress->Value() >= 1; }

void SlotCardLibraryItem::UpdateColorSliderProgress() {
  // The second test matters at the top level, where the full bar would otherwise offer an upgrade.
  const bool isReady = CanUpgradeLevel() && !isMaxLevel;
  goBtnUpgrade->SetActive(isReady);
  goBtnDetail->SetActive(!isReady);
}

void SlotCardLibraryItem::UpdateCardCallback(const std::string& id) {
  if (id != idCard) return;
  const auto owned = OwnedCard(id);
  if (!owned) return;
  ShowProgress(*owned);
  UpdateColorSliderProgress();
  ShowCost();
}

// valueCoin is kept from ShowCost, so a change of coins recolours the price without working it out
// again.
void SlotCardLibraryItem::UpdateCoinCallback() { ColorCoinPrice(*txtGemUpgrade, valueCoin); }

void SlotCardLibraryItem::UpdateNewCard() { EnableLabelNew(IsNewCard(idCard)); }

void SlotCardLibraryItem::OnCardClicked() {
  if (!parent) return;
  // Checked before the normal selection: while a deck card is waiting, a tap offers this card in
  // exchange. A grey card is not held, so it calls off the choice instead.
  if (parent->chooseDeckCard) {
    return imgCard->grey ? parent->ResetChooseCard() : parent->OnChangeCharacterID(idCard);
  }
  // The former choice is reset before ShowCardDetail records this cell in chooseCardItem.
  if (parent->chooseCardItem) parent->ResetChooseCard();
  // A card that is not held skips the selection panel and goes straight to the detail screen.
  isFound ? ShowCardDetail() : ShowCardDetailClicked();
}

void SlotCardLibraryItem::ShowCardDetail() {
  if (idCard == ConfigDefault::Instance()->CharacterIDTutorial) PointTutorialAtCellUpgrade(*goBtnUpgrade);
  // A card already in the chosen deck cannot be picked for it a second time.
  btnChoose->interactable = !IsInChosenDeck(idCard);
  goSelect->SetActive(true);
  // In other screens the panel still opens, but there is no list to scroll and no choice to
  // record.
  if (!parent) return;
  parent->chooseCardItem = this;
  parent->BringIntoView(*this);
  DrawAboveNeighbours(true);
}

void SlotCardLibraryItem::ShowCardDetailClicked() {
  // Hides the tag on this cell only; the save is not touched here.
  EnableLabelNew(false);
  if (parent) parent->chooseCardItem = this;
  Screens()->ShowUI(UIIndex::UICardDetail,
                    UICardDetailParam{.idChar = idCard, .enableChoose = true, .slotCardLibraryItem = this});
}

void SlotCardLibraryItem::OnChooseClicked() {
  if (parent) parent->EnableChangeDeckButtons(true);
  // The highlight takes the panel's place, and the cell stays raised because its sorting is left
  // alone.
  goSelect->SetActive(false);
  EnableHighlight(true);
}

void SlotCardLibraryItem::ShowHighLight() {
  EnableHighlight(true);
  DrawAboveNeighbours(true);
}

void SlotCardLibraryItem::EnableHighlight(bool isEnable) { goHighlight->SetActive(isEnable); }

void SlotCardLibraryItem::ResetChooseCard() {
  // Undoes the raising, the panel and the highlight together, whichever of them was on.
  DrawAboveNeighbours(false);
  goSelect->SetActive(false);
  EnableHighlight(false);
}

void SlotCardLibraryItem::OnDisable() { FollowChanges(false); }

void SlotCardLibraryItem::ShowCost() {
  const auto owned = OwnedCard(idCard);
  // A card without a record costs 0, which stays in the normal colour even with no coins, as 0 < 0
  // is false.
  valueCoin = owned ? NextLevelOf(*owned).coins : 0;
  txtGemUpgrade->SetText(std::to_string(valueCoin));
  UpdateCoinCallback();
}

void SlotCardLibraryItem::FollowChanges(bool isFollowing) {
  Observer* bus = isFollowing ? Observer::Instance() : Observer::Find();
  if (!bus) return;
  const auto follow = [&](std::string_view topic, const Observer::CallBackObserver& listener) {
    // Removing first keeps one listener for each topic when OnSetup runs again without a disable
    // between.
    bus->RemoveObserver(topic, listener);
    if (isFollowing) bus->AddObserver(topic, listener);
  };
  follow(ObserverNameEvent::UPGRADE_CARD_CHARACTER, {this, &SlotCardLibraryItem::UpdateCardCallback});
  follow(ObserverNameEvent::UPDATE_COIN, {this, &SlotCardLibraryItem::UpdateCoinCallback});
  follow(ObserverNameEvent::UPDATE_NEW_CARD, {this, &SlotCardLibraryItem::UpdateNewCard});
}

// Exactly enough coins counts as enough: at a price of 500, a player with 500 sees the normal
// colour and one with 499 sees red.
void ColorCoinPrice(Label& label, int price) { label.color = CurrentSave().Coin < price ? colorText : colorNormalText; }

}  // namespace qv
