#pragma once

#include <string>
#include <vector>

#include "game/shop/offers/BaseOfferIconItem.h"

namespace qv {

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

}  // namespace qv
