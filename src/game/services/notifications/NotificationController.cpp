/*
 * Prepares the reminders once and schedules them again each time the game loses focus. `SetUp`
 * fills `config.data` and registers the channels; `OnFocus` relies on that list and does nothing
 * while it is empty. Both end with one commit for the whole batch, and a failed write is only
 * logged.
 */
#include "game/services/notifications/NotificationController.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/notifications/AndroidNotifications.h"
#include "platform/Platform.h"
#include "platform/notifications/NotificationCenter.h"

namespace qv {
namespace {

constexpr double kMinutesPerHour = 60;

NotificationCenter& Center() { return Platform::Get().Notifications(); }

void Commit() {
  if (!Center().Commit()) Log::Warning("Notification Error with: {} cannot be written", NotificationCenter::kFile);
}

}  // namespace

void NotificationController::SetUp() {
  UpdateNotificationConvertData();
  AndroidNotifications::RequestAuthorization();
  for (const NotificationConvertData& record : config.data) {
    const NotificationInfo& info = record.info;
    // The group comes before the channel that names it. Entries may share a group, which is then
    // registered again.
    if (!info.group.empty()) AndroidNotifications::RegisterNotificationChannelGroup(info.group, "Main notifications");
    AndroidNotifications::RegisterNotificationChannel(info.id, info.name, info.description, info.group);
  }
  Commit();
}

bool NotificationController::GrantedPermission() {
  return Center().State().permission == NotificationPermission::Allowed;
}

void NotificationController::OpenNotificationSettings() { Center().OpenSettings(); }

void NotificationController::OnFocus(bool hasFocus) {
  if (hasFocus || config.data.empty()) return;
  // A tester gets them a minute apart.
  const bool isDev = IsTester();
  // Without this, each departure would add another set to the one already scheduled.
  Center().CancelAll();
  for (int index = 0; index < Count(config.data); ++index) {
    const NotificationConvertData& record = config.data[index];
    // The third entry (index 2) gives a tester 3 / 60 = 0.05 h, or three minutes. The constant is
    // a double; an integer division would give 0.
    const double hours = isDev ? (index + 1) / kMinutesPerHour : record.time;
    AndroidNotifications::SendNotification(record.title, record.content, hours, record.info.id);
  }
  Commit();
}

}  // namespace qv
