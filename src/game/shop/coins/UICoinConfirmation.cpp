/*
 * Runs the popup that sells coins for gems. OnSetUp picks the pack and fills the labels, and
 * OnBuyPackClicked either trades and saves or, when gems are short, offers the way to the gem
 * packs. UpdateGemCallback redraws the balances at the start and on each UPDATE_GEM notice. The
 * menu bar is off from OnSetUp until OnCloseClick, so a way out that skips OnCloseClick would
 * leave it off.
 */
#include "game/shop/coins/UICoinConfirmation.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/PackPurchase.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigShopCoin.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Palette.h"

namespace qv {

using Name = AnalyticNameParameter;

void UICoinConfirmation::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_GEM, &UICoinConfirmation::UpdateGemCallback);
}

void UICoinConfirmation::OnSetUp(const UIParamRef& param) {
  PlaySound(SoundIndex::PopupOpen);
  const int idPack = param.OrDefault<UICoinConfirmationParam>()->idPack;
  // Points into the config table, and is read by the other methods until the next OnSetUp.
  shopCoinItemData = &ConfigShopCoin::Instance()->lsShopCoinItemDatas.at(idPack);
  EnableMenuBar(false);
  imgPack->SetSprite(shopCoinItemData->spriteIcon);
  txtPack->SetText(shopCoinItemData->packName);
  txtGem->SetText(std::to_string(shopCoinItemData->price));
  txtCoin->SetText(std::to_string(shopCoinItemData->valueCoin));
  UpdateGemCallback();
}

void UICoinConfirmation::OnCloseClick() {
  EnableMenuBar(true);
  Hide();
}

// Needs the pack that OnSetUp chose. With a price of 100, the price shows red at 99 gems and white
// at 100, the same limit that OnBuyPackClicked applies.
void UICoinConfirmation::UpdateGemCallback() {
  const GameSave& save = CurrentSave();
  txtGem->color = save.Gem < shopCoinItemData->price ? palette::kRed : kWhite;
  txtGemsHeld->SetText(std::to_string(save.Gem));
  txtCoinsHeld->SetText(std::to_string(save.Coin));
}

void UICoinConfirmation::OnBuyPackClicked() {
  GameSave& save = CurrentSave();
  // Checked at each click, as the popup stays open after a purchase: with 150 gems and a price of
  // 100, the first click leaves 50 and the second ends in ExplainShortage.
  if (save.Gem < shopCoinItemData->price) return ExplainShortage();
  LogPlayerEvent(AnalyticNameEvent::shop_buy_coin,
                 {{Name::talent, GameUlti::GetTalentScore()}, {Name::coin_id, shopCoinItemData->spriteIcon}});
  // The gems' notice refreshes both balances, so it comes last.
  save.AddCoin(shopCoinItemData->valueCoin);
  save.AddGem(-shopCoinItemData->price);
  GameSaveManager::Save();
  GameUlti::PlayAnimationCurrencyFly("Coin", imgPack->GetNode());
}

void UICoinConfirmation::ExplainShortage() {
  LogPlayerEvent(AnalyticNameEvent::shop_not_enough_gem,
                 {{Name::talent, GameUlti::GetTalentScore()}, {Name::content_id, shopCoinItemData->packName}});
  Manager()->ShowUI(UIIndex::UIConfirm, UIConfirmParam{.strContent = "Not enough gem!",
                                                       .strConfirm = "OK",
                                                       .confirmCallback = {this, &UICoinConfirmation::GoToGemPacks}});
}

void UICoinConfirmation::GoToGemPacks() {
  // Closing first brings the menu bar back and takes the popup off the shop before it scrolls.
  OnCloseClick();
  ScrollShopToGems();
}

}  // namespace qv
