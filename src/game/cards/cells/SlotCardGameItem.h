#pragma once

#include <string>
#include <vector>

#include "game/cards/cells/CardCell.h"

namespace qv {

/// The compact card cell of deck slots, band lists, arena unlocks and teams. Its views are in CardCellViews.h.
class SlotCardGameItem : public CardCell {
 public:
  /// The card as the player holds it. The cell follows its upgrades until it is disabled.
  void OnSetup(const std::string& id);
  /// A card that belongs to nobody, or to the opponent.
  void OnSetupArena(const std::string& id);
  /// After `OnSetup`.
  void SetLockCard(bool isLocked);
  void EnableSelectedCard(bool isEnable);

  void ShowCardDetail();
  void UpdateCardCallback(const std::string& id);

  void OnDisable() override;

  std::vector<Ref<Node>> lsGoSelected;
  Ref<Node> goLock, goUnlock;

 private:
  void FollowUpgrades(bool isFollowing);
};

/// Fills the slots with one of the save's decks, and locks those that are not yet open.
void ShowDeckInSlots(const std::vector<Ref<SlotCardGameItem>>& slots, int idDeck);

}  // namespace qv
