/*
 * Fills a coin pack's card from its row in ConfigShopCoin and, on a click, opens the confirmation
 * popup for that row and logs the click.
 */
#include "game/shop/coins/ShopCoinItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ConfigShopCoin.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/analytics/Analytics.h"

namespace qv {

void ShopCoinItem::OnSetupItem(int id) {
  idCoin = id;
  const ShopCoinItemData& pack = ConfigShopCoin::Instance()->lsShopCoinItemDatas.at(id);
  txtPack->SetText(pack.packName);
  txtCoin->SetText(std::to_string(pack.valueCoin));
  txtPrice->SetText(std::to_string(pack.price));
  imgIcon->SetSprite(pack.spriteIcon);
}

void ShopCoinItem::OnItemClicked() {
  // Passes on just the id: the popup looks the pack up again, and it is there that the player's
  // gems are checked against the price.
  Screens()->ShowUI(UIIndex::UICoinConfirmation, UICoinConfirmationParam{.idPack = idCoin});
  // The reports count the table's rows from 1, the free coins' included.
  LogPlayerEvent(AnalyticNameEvent::shop_click_buy,
                 {{AnalyticNameParameter::content_id, "coin_" + std::to_string(idCoin + 1)}});
}

}  // namespace qv
