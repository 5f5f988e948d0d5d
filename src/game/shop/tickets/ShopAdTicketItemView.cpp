/*
 * Builds the card that sells ad tickets and ties its labels, picture and buttons to a
 * ShopAdTicketItem, which answers the clicks.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/store/ShopTile.h"
#include "game/shop/tickets/ShopAdTicketItem.h"

namespace qv {

NodeSpec TicketPackView(ShopAdTicketItem& item) {
  using Item = ShopAdTicketItem;
  // Both buttons share one Stack and neither is hidden here; the item can reach them through
  // btnBuy and goBtnFree.
  const NodeSpec buttons = Stack({
      Pays(TileBuyButton(Caption().Into(item.txtPrice))).OnClick(item, &Item::OnItemClicked).Into(item.btnBuy),
      MainButton("FREE", ButtonSize::Small)
          .FillWidth()
          .Child(Badge())
          .Named("Free")
          .OnClick(item, &Item::OnFreeClicked)
          .Into(item.goBtnFree),
  });
  return ShopTile(Hue::Purple, TileHeading(Caption().Into(item.txtAdTicket), Caption().Into(item.txtTicket)),
                  Picture().Into(item.imgIcon), buttons)
      .OnClick(item, &Item::OnCardClicked);
}

}  // namespace qv
