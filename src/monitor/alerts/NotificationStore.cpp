/*
 * Keeps alerts in one list and tells listeners about changes. Each change is made before its
 * events are raised, so listeners see the new state. The filters return copies, which later
 * changes don't touch.
 */
#include "monitor/alerts/NotificationStore.h"

#include "engine/core/Lists.h"

namespace qv {
namespace {

using Item = PerformanceNotification;

// Takes the list by value, so that erasing the items that don't match leaves the store alone.
NotificationStore::List Where(NotificationStore::List items, auto member, const auto& value) {
  std::erase_if(items, [&](const Item& item) { return item.*member != value; });
  return items;
}

}  // namespace

void NotificationStore::Add(const PerformanceNotification& notification) {
  _all.insert(_all.begin(), notification);
  OnAdded.Invoke(notification);
  OnChanged.Invoke();
}

void NotificationStore::AddRange(const List& items) {
  // Reads the input backwards: A, B, C, given oldest first, end up as C, B, A ahead of the
  // existing alerts.
  _all.insert(_all.begin(), items.rbegin(), items.rend());
  OnChanged.Invoke();
}

void NotificationStore::MarkRead(std::string_view id) {
  // An unknown id marks nothing, yet OnChanged is still raised.
  if (Item* item = FindBy(_all, &Item::Id, id)) item->MarkRead();
  OnChanged.Invoke();
}

void NotificationStore::MarkAllRead() {
  for (Item& item : _all) item.MarkRead();
  OnChanged.Invoke();
}

void NotificationStore::Clear() {
  _all.clear();
  OnChanged.Invoke();
}

NotificationStore::List NotificationStore::GetUnread() const { return Where(_all, &Item::IsRead, false); }

NotificationStore::List NotificationStore::GetBySeverity(NotificationSeverity severity) const {
  return Where(_all, &Item::Severity, severity);
}

NotificationStore::List NotificationStore::GetByTest(std::string_view name) const {
  return Where(_all, &Item::TestName, name);
}

int NotificationStore::UnreadCount() const { return Count(GetUnread()); }

int NotificationStore::CriticalCount() const {
  return Count(Where(GetUnread(), &Item::Severity, NotificationSeverity::Critical));
}

}  // namespace qv
