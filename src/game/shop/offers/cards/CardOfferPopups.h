#pragma once

#include <string>

#include "game/shop/offers/OfferPopup.h"

namespace qv {

class Image;
class NodeSpec;
class SlotCardLibraryItem;

/// Sells one card with the copies and coins for its first level-up, while its dancer performs.
class CardOfferPopup : public PaidOfferPopup {
 public:
  Ref<SlotCardLibraryItem> slotCardLibraryItem;
  Ref<Label> txtName, txtDescription, txtNumberCard, txtNumberCoin;
  /// The card on the tile of its copies.
  Ref<Image> imgCopies;

 protected:
  /// The amounts are those of a card of the rarity `pricedAs`.
  void ShowCard(const std::string& id, CharacterRarity pricedAs);

 private:
  void ClaimReward() override;
  void Dismiss() override;

  std::string idCard;
  int numberCard = 0;
  int numberCoin = 0;
};

/// A card of the arena that the player has just reached.
class UISpecialOfferCard : public CardOfferPopup {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  Ref<Label> txtRarityCard;
  Ref<Image> imgRarity, imgBG;

 private:
  OfferEvents Events() const override;
  void ShowRarity();

  CharacterRarity rarity = CharacterRarity::Rare;
};

/// A card of an arena that is still ahead.
class UIOfferFutureCard : public CardOfferPopup {
 public:
  void OnSetUp(const UIParamRef& param) override;

  Ref<Image> imgArena;

 private:
  OfferEvents Events() const override;
};

NodeSpec SpecialOfferCardView(UISpecialOfferCard& ui);
NodeSpec FutureCardView(UIOfferFutureCard& ui);

}  // namespace qv
