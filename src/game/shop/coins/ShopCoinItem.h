#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

class Button;
class Image;
class Label;

/// The shop's card for a pack of coins, which costs gems. It looks the same whether or not the player can pay.
class ShopCoinItem : public Component {
 public:
  Ref<Label> txtPrice, txtCoin, txtPack;
  Ref<Image> imgIcon;
  Ref<Button> btnBuy;

  /// `id` is a row of `ConfigShopCoin`, from 1.
  void OnSetupItem(int id);
  void OnItemClicked();

 private:
  int idCoin = 0;
};

NodeSpec CoinPackView(ShopCoinItem& item);

}  // namespace qv
