#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "monitor/alerts/PerformanceNotification.h"

namespace qv {

/// The alerts that the overlay shows. Every list is newest first.
class NotificationStore : public Object {
 public:
  using List = std::vector<PerformanceNotification>;

  Event<const PerformanceNotification&> OnAdded;
  Event<> OnChanged;

  void Add(const PerformanceNotification& notification);
  /// Raises only `OnChanged`.
  void AddRange(const List& items);
  void MarkRead(std::string_view id);
  void MarkAllRead();
  void Clear();

  const List& All() const { return _all; }
  List GetUnread() const;
  List GetBySeverity(NotificationSeverity severity) const;
  List GetByTest(std::string_view name) const;
  int UnreadCount() const;
  /// Only the unread ones.
  int CriticalCount() const;

 private:
  List _all;
};

}  // namespace qv
