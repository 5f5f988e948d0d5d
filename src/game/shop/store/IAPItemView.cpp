/*
 * Lays out the gem pack's card as a shop tile, where the button and the tile around it both lead
 * to OnItemClicked.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/store/IAPItem.h"
#include "game/shop/store/ShopTile.h"

namespace qv {

NodeSpec GemPackView(IAPItem& item) {
  // The pulse runs on an inner node, apart from the outer one that is placed, tilted and switched
  // through goX2.
  const NodeSpec doubled =
      Stack({Pulsing(Stack({Skin("round_red"), Outlined(Caption("x2", text_size::kBody)).Nudge({0, 4})}).Size(88))});
  // The whole tile buys.
  return Pays(
      ShopTile(Hue::Cyan, TileHeading(Caption().Into(item.txtGem), "GEMS"), Picture().Into(item.imgIcon),
               TileBuyButton(Caption().Into(item.txtPrice)).OnClick(item, &IAPItem::OnItemClicked).Into(item.btnBuy))
          .Child(NodeSpec(doubled).At(anchor::kTopRight, {10, 12}).Rotate(-10).Into(item.goX2))
          .OnClick(item, &IAPItem::OnItemClicked));
}

}  // namespace qv
