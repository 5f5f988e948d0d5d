/*
 * Fills one pack cell of the shop from the pack table and the save, and handles its taps. OnSetup
 * does the filling, and the pack event runs it again with the same index, so the count of owned
 * packs stays current. The open and info taps lead to the confirmation popup, while
 * OnBuyPackClicked goes to BuyPack directly. The tap handlers read packGachaData without a check,
 * so OnSetup has to come before any tap.
 */
#include "game/cards/packs/PackGachaItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/PackPurchase.h"
#include "game/cards/packs/PackRules.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/analytics/Analytics.h"

namespace qv {

void PackGachaItem::Awake() {
  // Saved before anything here sets the colour, because UpdateGemCallback restores it from this
  // field.
  colorNormalText = txtBtnBuy->color;
  Listen(this, ObserverNameEvent::UPDATE_GEM, &PackGachaItem::UpdateGemCallback);
  Listen(this, ObserverNameEvent::UPDATE_PACK, &PackGachaItem::UpdatePackCallback);
}

void PackGachaItem::OnSetup(int index) {
  indexPack = index;
  packGachaData = &ArenaPack(std::to_string(indexPack));
  // Must follow the lookup, since the callback does nothing while packGachaData is null.
  UpdateGemCallback();
  txtPackName->SetText(packGachaData->namePack);
  txtGem->SetText(std::to_string(packGachaData->valueGem));
  imgPack->SetSprite(packGachaData->spritePack);
  imgIconPack->SetSprite(packGachaData->spritePack);
  ShowOwnedPacks(*packGachaData, *goOpen, *txtNumber);
  txtArena->SetText(ConfigArena::Instance()->GetArenaDataById(CurrentSave().arenaID).arenaName);
}

void PackGachaItem::UpdatePackCallback() {
  // The event can arrive between Awake and the first OnSetup, when there is no pack to show yet.
  if (packGachaData) OnSetup(indexPack);
}

void PackGachaItem::UpdateGemCallback() {
  if (packGachaData) txtBtnBuy->color = colorNormalText;
}

void PackGachaItem::OnShowPackInfoClicked() {
  Screens()->ShowUI(UIIndex::UIPackConfirmation, UIPackConfirmationParam{.idPack = packGachaData->id});
}

void PackGachaItem::OnOpenClicked() {
  LogClick();
  OnShowPackInfoClicked();
}

void PackGachaItem::OnBuyPackClicked() {
  LogClick();
  // With too few gems the purchase is not made, and the callback scrolls the shop to its gems once
  // the player has confirmed the message.
  BuyPack({.idPack = packGachaData->id}, {this, [] { ScrollShopToGems(); }});
}

void PackGachaItem::LogClick() const {
  LogPlayerEvent(AnalyticNameEvent::shop_click_buy, {{AnalyticNameParameter::content_id, packGachaData->namePack}});
}

}  // namespace qv
