#pragma once

#include <string>
#include <vector>

#include "game/shop/offers/BaseOfferIconItem.h"

namespace qv {

class NodeSpec;

/// An offer's entry in the shop. Call `OnSetup`, then `SetData`. When its offer runs out, it has the shop list its
/// offers anew through "UPDATE_OFFER".
class TemplateOfferShopItem : public BaseOfferIconItem {
 public:
  TemplateOfferShopItem() : BaseOfferIconItem(OfferType::Trail) {}

  /// The offers of a single card show the price of what their popups sell, whatever `productID` is.
  void SetData(OfferType type, const std::string& idCard, const std::string& productID);
  void UpdateCountdown() override;
  void OnIconClicked() override;

  /// One for each `OfferType`, each with an icon of that kind.
  std::vector<Ref<Node>> lsGoIconOffers;
  Ref<Label> txtTitle, txtPrice;
};

inline constexpr int kOfferEntryLooks = 4;

// Banners as wide as their parent.
/// A `TemplateOfferShopItem`, coloured by a card's rarity or a mega sale's index.
NodeSpec OfferShopEntry(int look);
/// A `TrailOfferIconItem`, which needs only `OnSetup`.
NodeSpec TrailShopEntry();

}  // namespace qv
