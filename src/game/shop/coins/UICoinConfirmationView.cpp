/*
 * Lays out the coin popup: the pack's picture and coins, the player's balances, and the price as
 * the buy button, with the pack's name as the title.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/coins/UICoinConfirmation.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec CoinConfirmationView(UICoinConfirmation& ui) {
  const NodeSpec body = Column({
      Radiant(Icon({}, 340).Into(ui.imgPack), 640),
      Amount("coin", Figure().Into(ui.txtCoin), text_size::kTitle),
      Row({Subtitle("You have"), CurrencyPill("gem", Caption().Into(ui.txtGemsHeld)),
           CurrencyPill("coin", Caption().Into(ui.txtCoinsHeld))})
          .Gap(metrics::kGap),
      Pays(PriceButton("gem", Caption().Into(ui.txtGem)))
          .Named("BuyCoins")
          .OnClick(ui, &UICoinConfirmation::OnBuyPackClicked),
  });
  // The click is bound to BaseUI's virtual method, so it reaches UICoinConfirmation's override,
  // which also restores the menu bar.
  return Popup(Caption().Into(ui.txtPack), body, CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
