/*
 * Offers one pack for gems, or opens one already held. OnSetUp looks the pack up for the player's
 * arena and fills every field from it, and the other methods work on the pack and parameter it
 * kept. The menu bar is off while the popup shows, so each way out has to go through OnCloseClick,
 * which turns it on again.
 */
#include "game/cards/packs/UIPackConfirmation.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/PackPurchase.h"
#include "game/cards/packs/PackRules.h"
#include "game/cards/packs/PackSlotItem.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIPackConfirmation::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_GEM, &UIPackConfirmation::UpdateGemCallback);
}

void UIPackConfirmation::OnSetUp(const UIParamRef& param) {
  EnableMenuBar(false);
  PlaySound(SoundIndex::PopupOpen);
  uiPackConfirmationParam = *param.OrDefault<UIPackConfirmationParam>();
  packGachaData = &ArenaPack(uiPackConfirmationParam.idPack);

  imgPack->SetSprite(packGachaData->spritePack);
  imgPack->SetNativeSize();
  imgIconPack->SetSprite(packGachaData->spritePack);
  txtPack->SetText(packGachaData->namePack);
  ShowPackSlots(*packGachaData, lsGoSlots, "");
  txtGem->SetText(std::to_string(packGachaData->valueGem));
  txtArena->SetText(ConfigArena::Instance()->GetArenaDataById(CurrentSave().arenaID).arenaName);
  UpdateGemCallback();
  ShowOwnedPacks(*packGachaData, *goOpen, *txtNumber);
}

void UIPackConfirmation::UpdateGemCallback() {
  // Awake starts listening before OnSetUp has chosen a pack, hence the null check. Gems equal to
  // the price still give the normal colour.
  if (packGachaData) txtGem->color = CurrentSave().Gem < packGachaData->valueGem ? colorText : colorNormalText;
}

void UIPackConfirmation::OnBuyPackClicked() {
  BuyPack(uiPackConfirmationParam, {this, &UIPackConfirmation::LeaveForGems});
}

void UIPackConfirmation::LeaveForGems() {
  // Closing first brings the menu bar back before the shop scrolls.
  OnCloseClick();
  ScrollShopToGems();
}

void UIPackConfirmation::OnOpenClicked() {
  OpenOwnedPack(uiPackConfirmationParam);
  // The popup stays up, so the whole set-up runs again to refresh the owned count.
  OnSetUp(uiPackConfirmationParam);
}

void UIPackConfirmation::OnInfoClicked() { Manager()->ShowUI(UIIndex::UIPackInformation, uiPackConfirmationParam); }

void UIPackConfirmation::OnCloseClick() {
  Hide();
  EnableMenuBar(true);
}

}  // namespace qv
