#include "game/menu/dialogs/UIAllowNotifications.h"

#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {
namespace {

void RestartCooldown() {
  CurrentSave().countdownRequestNotification = ConfigDefault::Instance()->countdownShowRequestNotification;
}

}  // namespace

void UIAllowNotifications::OnSetUp(const UIParamRef& param) {
  CurrentSave().isShowRequestNotification = false;
  RestartCooldown();
  uiConfirmParam = param.OrDefault<UIAllowNotificationParam>();
}

void UIAllowNotifications::OnConfirmClicked() { OnCloseClick(); }

void UIAllowNotifications::SendAnalyticClose() {}

void UIAllowNotifications::OnCloseClick() {
  RestartCooldown();
  if (uiConfirmParam->isIngame) {
    Manager()->ShowUI(UIIndex::UILoading, UILoadingParam{.timer = 1, .nameScene = SceneName::kMenu});
  }
  Release();
}

}  // namespace qv
