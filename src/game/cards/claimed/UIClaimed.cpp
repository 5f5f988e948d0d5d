/*
 * Spawns a pooled cell for each reward in the record, has them laid out, and holds back the
 * continue button until a timer runs out. Closing takes one of two routes, by whether the match
 * scene is running. Hiding returns the cells to the pool, drops the record and then runs its
 * callback, so the record links opening to closing.
 */
#include "game/cards/claimed/UIClaimed.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/framework/SceneName.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/loading/UILoading.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIClaimed::OnSetUp(const UIParamRef& param) {
  uiClaimedParam = param.OrDefault<UIClaimedParam>();
  PlaySound(SoundIndex::ClaimReward);
  AddCardEntries();
  AddItemEntries();
  // The cells must be spawned by now, since this arranges just the active children it finds.
  PresentClaimedEntries(*transContent);

  goBtnContinue->SetActive(false);
  goTextContinue->SetActive(false);
  // A call still pending from an earlier opening would show the button too soon.
  CancelCalls(this);
  CallAfter(timer, {this, &UIClaimed::ShowButtonContinue});
  EnableMenuBar(false);
  const auto isPack = [](const std::string& id) { return Contains(id, "Pack"); };
  if (std::ranges::any_of(uiClaimedParam->lsIdCardItems, isPack)) Notify(ObserverNameEvent::UPDATE_NOTIFY_SHOP);
}

void UIClaimed::AddCardEntries() {
  for (int index = 0; index < Count(uiClaimedParam->lsIdCardCharacters); ++index) {
    const std::string& id = uiClaimedParam->lsIdCardCharacters[index];
    SlotCardClaimedItem& entry = *PoolManager::Instance()->SpawnCell(goTemplateSlotCard, transContent);
    // Ids and amounts are parallel lists; at() throws if an id has no amount.
    entry.OnSetupCardClaimedItem(id, uiClaimedParam->lsValueCardCharacters.at(index), /*isUIClaimed=*/true);
    // Taking the id off the saved list also tells whether it was there, so a card wears the new
    // label once for each time it is listed.
    entry.EnableTabNew(RemoveFirst(CurrentSave().lsFirstUnlockCards, id));
    Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, id);
  }
}

void UIClaimed::AddItemEntries() {
  for (int index = 0; index < Count(uiClaimedParam->lsIdCardItems); ++index) {
    CardItemClaimed& entry = *PoolManager::Instance()->SpawnCell(goTemplateCurrency, transContent);
    entry.OnSetup(uiClaimedParam->lsIdCardItems[index], uiClaimedParam->lsValueCardItems.at(index));
  }
}

void UIClaimed::ShowButtonContinue() {
  goBtnContinue->SetActive(true);
  goTextContinue->SetActive(true);
}

void UIClaimed::OnCloseClick() { SceneName::IsMatch() ? CloseInMatch() : CloseInMenu(); }

void UIClaimed::CloseInMenu() {
  // What opens next may hide this popup, and with it drop the record.
  const std::shared_ptr<UIClaimedParam> record = uiClaimedParam;
  // With the record gone there is nothing left to close, so a late click ends here.
  if (!record) return;
  // COUNT stands for no screen to open next.
  if (record->uiIndexShow != UIIndex::COUNT) Manager()->ShowUI(record->uiIndexShow);
  EnableMenuBar(record->isShowBarControl);
  if (CurrentSave().isShowRequestNotification) {
    Manager()->ShowUI(UIIndex::UIAllowNotifications, UIAllowNotificationParam{.isIngame = false});
  }
  Hide();
}

void UIClaimed::CloseInMatch() {
  // A pending notification request takes the place of leaving: that popup opens and this one
  // hides, with the match scene still loaded.
  if (CurrentSave().isShowRequestNotification) return ShowRequestNotificationUI();
  LeaveForMenu();
  CurrentSave().isForceShowOpenPack = false;
  Hide();
}

void UIClaimed::ShowRequestNotificationUI() {
  Manager()->ShowUI(UIIndex::UIAllowNotifications, UIAllowNotificationParam{.isIngame = true});
  Hide();
}

void UIClaimed::OnHide() {
  for (Node* entry : transContent->Children()) {
    if (entry->IsActive()) PoolManager::Instance()->ReleaseObject(entry);
  }
  // The field is emptied before the callback runs, so a callback that hides this popup again
  // cannot run itself twice.
  if (const auto record = std::exchange(uiClaimedParam, nullptr)) record->callback();
}

}  // namespace qv
