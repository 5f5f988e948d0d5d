#pragma once

#include <string>

#include "game/cards/cells/CardCell.h"

namespace qv {

class Button;
class UICardCollection;

/// The card cell of the collection, and the card in the detail, level-up, reward and offer screens. Its views are in
/// CardCellViews.h.
class SlotCardLibraryItem : public CardCell {
 public:
  /// The card as the player holds it. The cell follows upgrades, coins and new marks until it is disabled.
  void OnSetup(const std::string& id, UICardCollection* collection = nullptr);
  /// The card as a reward.
  void OnSetupCardClaim(const std::string& id);

  /// The bar is full, as it also is at the top level.
  bool CanUpgradeLevel() const;
  /// Offers the upgrade when the copies suffice, and else the details.
  void UpdateColorSliderProgress();

  void UpdateCardCallback(const std::string& id);
  void UpdateCoinCallback();
  void UpdateNewCard();

  void OnCardClicked();
  /// Selects the card in place.
  void ShowCardDetail();
  void ShowCardDetailClicked();
  void OnUpgradeClicked() { ShowCardDetailClicked(); }
  void OnChooseClicked();

  void ShowHighLight();
  void EnableHighlight(bool isEnable);
  void ResetChooseCard();

  void OnDisable() override;

  Ref<Node> goSelect, goBtnUpgrade, goBtnDetail, goHighlight;
  Ref<Button> btnChoose;
  /// It shows coins.
  Ref<Label> txtGemUpgrade;
  /// Empty inside other screens.
  Ref<UICardCollection> parent;
  /// What the next level costs.
  int valueCoin = 0;
  bool isFound = false;

 private:
  void ShowCost();
  void FollowChanges(bool isFollowing);
};

/// Turns a price red while the player's coins fall short of it.
void ColorCoinPrice(Label& label, int price);

}  // namespace qv
