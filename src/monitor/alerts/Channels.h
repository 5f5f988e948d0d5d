/*
 * Defines the outlets for alerts around one entry point: Send checks the switch, and a private
 * Deliver in each subclass does the work. The engine holds the channels through the base class and
 * uses their names in its error messages.
 */
#pragma once

#include <string>

#include "monitor/alerts/NotificationStore.h"

namespace qv {

/// Where alerts go.
class INotificationChannel {
 public:
  virtual ~INotificationChannel() = default;

  virtual std::string_view ChannelName() const = 0;
  /// Throws when it fails.
  void Send(const PerformanceNotification& notification) {
    // A channel that is switched off drops the alert; nothing is kept for later.
    if (IsEnabled) Deliver(notification);
  }

  bool IsEnabled = true;

 private:
  virtual void Deliver(const PerformanceNotification& notification) = 0;
};

/// Writes to the log.
class EditorConsoleChannel : public INotificationChannel {
 public:
  std::string_view ChannelName() const override { return "Editor Console"; }

 private:
  void Deliver(const PerformanceNotification& notification) override;
};

class FileLogChannel : public INotificationChannel {
 public:
  /// The path lies in the data folder.
  explicit FileLogChannel(std::string path = "performance_alerts.log") : _logPath(std::move(path)) {}
  std::string_view ChannelName() const override { return "File Log"; }

 private:
  void Deliver(const PerformanceNotification& notification) override;

  std::string _logPath;
};

class DashboardBadgeChannel : public INotificationChannel {
 public:
  // The caller supplies the store, which must not be null because Deliver uses it directly.
  explicit DashboardBadgeChannel(NotificationStore* store) : _store(store) {}
  std::string_view ChannelName() const override { return "Dashboard Badge"; }

 private:
  void Deliver(const PerformanceNotification& notification) override { _store->Add(notification); }

  Ref<NotificationStore> _store;
};

}  // namespace qv
