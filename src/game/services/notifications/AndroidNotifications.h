/*
 * Stateless calls that forward to the notification center, used by the controller to register
 * channels and to schedule reminders.
 */
#pragma once

#include <string>

namespace qv {

/// The game's calls on the device's notification service.
struct AndroidNotifications {
  static void RequestAuthorization();
  static void RegisterNotificationChannelGroup(const std::string& id, const std::string& name);
  static void RegisterNotificationChannel(const std::string& id, const std::string& name,
                                          const std::string& description, const std::string& group);
  // `fireTimeinHours` counts from the call and may be a fraction: 0.25 is fifteen minutes.
  static void SendNotification(const std::string& title, const std::string& text, double fireTimeinHours,
                               const std::string& idChannel);
};

}  // namespace qv
