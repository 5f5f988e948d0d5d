/*
 * Lays out the coin pack's card and binds its labels, picture and button to the fields that
 * ShopCoinItem fills.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/coins/ShopCoinItem.h"
#include "game/shop/store/ShopTile.h"

namespace qv {

NodeSpec CoinPackView(ShopCoinItem& item) {
  const NodeSpec buy = TileBuyButton(Amount("gem", Caption().Into(item.txtPrice), text_size::kCaption))
                           .OnClick(item, &ShopCoinItem::OnItemClicked)
                           .Into(item.btnBuy);
  // The whole tile takes the same click as its buy button, so a tap beside the button also opens
  // the popup.
  return ShopTile(Hue::Pink, TileHeading(Caption().Into(item.txtCoin), Caption().Into(item.txtPack)),
                  Picture().Into(item.imgIcon), buy)
      .OnClick(item, &ShopCoinItem::OnItemClicked);
}

}  // namespace qv
