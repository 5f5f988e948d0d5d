#pragma once

#include <vector>

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;

/// An item or a card with its count.
class SlotSaleShopItem : public Component {
 public:
  Ref<Node> goItem, goCard;
  Ref<Label> txtNumber;
  Ref<Image> imgItem, imgCard;

  void OnSetup(const Sprite* spriteItem, int number, bool isCard);
};

/// Shows what a bundle holds. It sells nothing.
class UIPackMegaSale : public BaseUI {
 public:
  std::vector<Ref<SlotSaleShopItem>> lsSlotSaleShopItems;

  void OnSetUp(const UIParamRef& param) override;
};

NodeSpec PackMegaSaleView(UIPackMegaSale& ui);

}  // namespace qv
