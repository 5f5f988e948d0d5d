/*
 * Declares the alert that rules produce, channels print and the store keeps.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace qv {

// The engine sorts by these values, so the most severe must stay last.
enum class NotificationSeverity { Info, Warning, Critical };

struct PerformanceNotification {
  PerformanceNotification(NotificationSeverity severity, std::string title, std::string message, std::string testName,
                          std::string ruleName, float currentValue, float previousValue, float threshold);

  void MarkRead() { IsRead = true; }
  std::string_view GetIcon() const;
  /// 0 when there is no previous value.
  float DeltaPercent() const;

  /// Eight random hexadecimal digits.
  std::string Id;
  NotificationSeverity Severity;
  std::string Title;
  std::string Message;
  std::string TestName;
  std::string RuleName;
  /// Local time.
  DateTime CreatedAt;
  bool IsRead = false;
  float CurrentValue;
  // Not always from the previous run: a frame spike puts the same run's average frame time here.
  float PreviousValue;
  // In the rule's own unit, which may differ from that of the values: an FPS drop gives a
  // percentage.
  float Threshold;
};

}  // namespace qv
