/*
 * Marks in the save that a permission request is due, along with what caused it.
 */
#include "game/progression/NotificationPrompt.h"

#include "game/data/save/GameSave.h"
#include "game/services/notifications/NotificationController.h"

namespace qv {

bool MakeNotificationPromptDue(int source) {
  GameSave& save = CurrentSave();
  // On refusal the save is left as it was, including an earlier request.
  if (save.countdownRequestNotification > 0 || NotificationController::GrantedPermission()) return false;
  save.sourceShowRequestNotification = source;
  save.isShowRequestNotification = true;
  return true;
}

}  // namespace qv
