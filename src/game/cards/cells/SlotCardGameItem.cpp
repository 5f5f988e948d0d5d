/*
 * Fills the compact cell in one of two ways: OnSetup shows the card as held and listens for
 * upgrades, while OnSetupArena shows the card alone and stops listening. An upgrade of the shown
 * card redraws its level and bar through UpdateCardCallback. ShowDeckInSlots sets up a row of
 * these cells and then locks them as needed.
 */
#include "game/cards/cells/SlotCardGameItem.h"

#include "engine/core/Lists.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/Decks.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/UIManager.h"

namespace qv {

void SlotCardGameItem::OnSetup(const std::string& id) {
  FollowUpgrades(true);
  ShowCardWithProgress(id);
  EnableSelectedCard(false);
}

void SlotCardGameItem::OnSetupArena(const std::string& id) {
  // A reused cell may still be listening from OnSetup, and an upgrade would then draw the player's
  // own level on this card.
  FollowUpgrades(false);
  ShowCard(id);
}

void SlotCardGameItem::SetLockCard(bool isLocked) {
  goLock->SetActive(isLocked);
  goUnlock->SetActive(!isLocked);
  if (isLocked) EnableSelectedCard(false);
}

void SlotCardGameItem::EnableSelectedCard(bool isEnable) {
  for (Node* mark : lsGoSelected) mark->SetActive(isEnable);
  DrawAboveNeighbours(isEnable);
}

void SlotCardGameItem::ShowCardDetail() {
  UIManager* menu = UIManager::Find();
  // The details stay closed while the main menu is visible, and in a scene without a UIManager.
  if (!menu || menu->FindUIVisible(UIIndex::UIMainMenu)) return;
  menu->ShowUI(UIIndex::UICardDetail,
               UICardDetailParam{.idChar = idCard, .enableChoose = true, .slotCardGameItem = this});
}

void SlotCardGameItem::UpdateCardCallback(const std::string& id) {
  // The topic carries upgrades of other cards too.
  if (id != idCard) return;
  if (const auto owned = OwnedCard(id)) ShowProgress(*owned);
}

void SlotCardGameItem::OnDisable() { FollowUpgrades(false); }

void SlotCardGameItem::FollowUpgrades(bool isFollowing) {
  // Only following asks for the bus by Instance(). On the way out Find() may give null, and then
  // there is nothing to remove.
  Observer* bus = isFollowing ? Observer::Instance() : Observer::Find();
  if (!bus) return;
  const Observer::CallBackObserver listener{this, &SlotCardGameItem::UpdateCardCallback};
  // Removed even when about to be added, so that a second OnSetup with no disable between leaves a
  // single listener.
  bus->RemoveObserver(ObserverNameEvent::UPGRADE_CARD_CHARACTER, listener);
  if (isFollowing) bus->AddObserver(ObserverNameEvent::UPGRADE_CARD_CHARACTER, listener);
}

void ShowDeckInSlots(const std::vector<Ref<SlotCardGameItem>>& slots, int idDeck) {
  const std::vector<std::string> deck = DeckCards(idDeck);
  // The shorter list sets the limit: with 5 slots and 4 cards, the fifth slot keeps whatever it
  // showed before.
  for (int slot = 0; slot < std::min(Count(slots), Count(deck)); ++slot) {
    slots[slot]->OnSetup(deck[slot]);
    slots[slot]->SetLockCard(!IsDeckSlotOpen(slot));
  }
}

}  // namespace qv
