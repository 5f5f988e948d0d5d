/*
 * Runs the prompt for notifications: opening logs what led to it and clears the pending request,
 * and confirming opens the notification settings. Both answers end in OnCloseClick, so either one
 * restarts the cooldown.
 */
#include "game/menu/dialogs/UIAllowNotifications.h"

#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/loading/UILoading.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/notifications/NotificationController.h"

namespace qv {
namespace {

void RestartCooldown() {
  CurrentSave().countdownRequestNotification = ConfigDefault::Instance()->countdownShowRequestNotification;
}

}  // namespace

void UIAllowNotifications::OnSetUp(const UIParamRef& param) {
  LogPlayerEvent(AnalyticNameEvent::notification_open,
                 {{AnalyticNameParameter::condition, CurrentSave().sourceShowRequestNotification}});
  // Cleared on opening, so the request isn't still pending if the player never answers.
  CurrentSave().isShowRequestNotification = false;
  RestartCooldown();
  // Kept for OnCloseClick, which reads isIngame to choose whether to leave for the menu.
  uiConfirmParam = param.OrDefault<UIAllowNotificationParam>();
}

void UIAllowNotifications::OnConfirmClicked() {
  LogPlayerEvent(AnalyticNameEvent::notification_confirm);
  NotificationController::OpenNotificationSettings();
  OnCloseClick();
}

void UIAllowNotifications::SendAnalyticClose() { LogPlayerEvent(AnalyticNameEvent::notification_cancel); }

void UIAllowNotifications::OnCloseClick() {
  // Already set on opening; setting it again makes the full wait count from the close.
  RestartCooldown();
  if (uiConfirmParam->isIngame) {
    LeaveForMenu();
  }
  Release();
}

}  // namespace qv
