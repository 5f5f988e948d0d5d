#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"

namespace qv {

class FileStore;

enum class NotificationPermission { NotRequested, Allowed, Denied };

struct NotificationChannelGroup {
  std::string id;
  std::string name;
  QV_FIELDS(id, name)
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  /// Empty for none.
  std::string group;
  QV_FIELDS(id, name, description, group)
};

struct ScheduledNotification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  /// In local time, as "yyyy-MM-ddTHH:mm:ss".
  std::string fireTime;
  QV_FIELDS(channel, title, text, smallIcon, largeIcon, fireTime)
};

struct NotificationState {
  NotificationPermission permission = NotificationPermission::NotRequested;
  std::vector<NotificationChannelGroup> groups;
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  QV_FIELDS(permission, groups, channels, scheduled)
};

/// The device's notification service. It keeps the permission and the schedule in a file of the data folder; the game
/// draws its prompt, and calls `Answer`.
class NotificationCenter {
 public:
  static constexpr auto kFile = "notifications.json";

  explicit NotificationCenter(FileStore& files);

  const NotificationState& State() const { return state_; }

  /// Prompts unless the player has answered before. The question waits, as a phone's does, for a calm moment that the
  /// game picks to put it.
  void RequestPermission();
  /// Prompts whatever the answer was, at once: the player asked for it.
  void OpenSettings() { isPrompting_ = isOpeningSettings_ = true; }
  bool IsPrompting() const { return isPrompting_; }
  bool IsOpeningSettings() const { return isOpeningSettings_; }
  /// Ends the prompt; without an answer, the permission stays as it was.
  void Answer(std::optional<bool> isAllowed);

  // These take effect with `Commit`. A group or channel replaces the one with its id.
  void RegisterGroup(NotificationChannelGroup group);
  void RegisterChannel(NotificationChannel channel);
  void CancelAll() { state_.scheduled.clear(); }
  void Schedule(ScheduledNotification notification) { state_.scheduled.push_back(std::move(notification)); }
  /// False when the file could not be written.
  bool Commit();

 private:
  FileStore& files_;
  NotificationState state_;
  std::string stored_;
  bool isPrompting_ = false;
  bool isOpeningSettings_ = false;
};

}  // namespace qv
