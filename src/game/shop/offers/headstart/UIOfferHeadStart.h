#pragma once

#include <string>
#include <vector>

#include "game/shop/offers/OfferPopup.h"

namespace qv {

class HeadStartItem;
class Image;
class NodeSpec;

/// Sells one, two or three level-ups of a card that the player has just found.
class UIOfferHeadStart : public PaidOfferPopup {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnItemClicked(int tier);
  void OnPurchaseClicked() override;

  std::vector<Ref<HeadStartItem>> lsHeadStartItems;
  Ref<Image> imgFigure;

 private:
  OfferEvents Events() const override;
  void ClaimReward() override;
  void Dismiss() override { Release(); }

  std::vector<std::string> lsProductIDs;
  std::string idCharacter;
  /// The selected tier.
  int index = 0;
};

NodeSpec HeadStartView(UIOfferHeadStart& ui);

}  // namespace qv
