/*
 * Fills a fixed row of slots from the rows in the screen's parameter, each slot showing either a
 * card or a plain item with its count.
 */
#include "game/shop/promos/UIPackMegaSale.h"

#include <algorithm>
#include <string>

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/screens/ShopParams.h"

namespace qv {

void SlotSaleShopItem::OnSetup(const Sprite* spriteItem, int number, bool isCard) {
  txtNumber->SetText(std::to_string(number));
  goCard->SetActive(isCard);
  goItem->SetActive(!isCard);
  (isCard ? imgCard : imgItem)->SetSprite(spriteItem);
}

void UIPackMegaSale::OnSetUp(const UIParamRef& param) {
  const auto record = param.OrDefault<UIPackMegaSaleParam>();
  const std::vector<SlotSaleShopItemData>& rows = record->lsSlotSaleShopItemDatas;
  // The shorter list sets the end: five rows on three slots fill three, and an empty list fills
  // none.
  for (int index = 0; index < std::min(Count(rows), Count(lsSlotSaleShopItems)); ++index) {
    lsSlotSaleShopItems[index]->OnSetup(rows[index].spriteItem, rows[index].number, rows[index].isChar);
  }
}

}  // namespace qv
