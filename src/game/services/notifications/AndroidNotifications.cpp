/*
 * Packs plain arguments into the records of the notification center and passes them on. Nothing is
 * kept here and none of the calls commits; `NotificationController` does that after a whole batch.
 */
#include "game/services/notifications/AndroidNotifications.h"

#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/notifications/NotificationCenter.h"

namespace qv {

void AndroidNotifications::RequestAuthorization() { Platform::Get().Notifications().RequestPermission(); }

void AndroidNotifications::RegisterNotificationChannelGroup(const std::string& id, const std::string& name) {
  Platform::Get().Notifications().RegisterGroup({id, name});
}

// The group is passed on as given, empty for none; the controller registers a named group first.
void AndroidNotifications::RegisterNotificationChannel(const std::string& id, const std::string& name,
                                                       const std::string& description, const std::string& group) {
  Platform::Get().Notifications().RegisterChannel({id, name, description, group});
}

// The delay becomes a fixed local time at the moment of the call: 0.5 at 14:00 gives 14:30.
// `idChannel` is the id under which the channel was registered.
void AndroidNotifications::SendNotification(const std::string& title, const std::string& text, double fireTimeinHours,
                                            const std::string& idChannel) {
  Platform& platform = Platform::Get();
  platform.Notifications().Schedule({.channel = idChannel,
                                     .title = title,
                                     .text = text,
                                     .smallIcon = "icon_1",
                                     .largeIcon = "icon_0",
                                     .fireTime = platform.Clock().LocalNow().AddHours(fireTimeinHours).ToString()});
}

}  // namespace qv
