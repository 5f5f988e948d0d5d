#pragma once

#include "game/framework/Singleton.h"
#include "game/services/notifications/NotificationConfig.h"

namespace qv {

/// Schedules the reminders anew each time the player leaves the game.
class NotificationController : public SingletonMono<NotificationController> {
 public:
  /// Once the save is loaded: picks the texts, asks for the permission and registers the channels.
  void SetUp();
  /// Picks new texts.
  void ForceUpdateNotification() { UpdateNotificationConvertData(); }
  void UpdateNotificationConvertData() { config.UpdateData(*NotificationConfig::Instance()); }

  static bool GrantedPermission();
  static void OpenNotificationSettings();

  void OnFocus(bool hasFocus) override;

  NotificationConvert config;
};

}  // namespace qv
