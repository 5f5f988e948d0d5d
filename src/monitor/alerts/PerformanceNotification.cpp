/*
 * Builds an alert with a random id and the current time, and derives its icon text and relative
 * change on demand.
 */
#include "monitor/alerts/PerformanceNotification.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"

namespace qv {

// The cast to 32 unsigned bits keeps the id at eight digits without a sign; 255 becomes 000000ff.
PerformanceNotification::PerformanceNotification(NotificationSeverity severity, std::string title, std::string message,
                                                 std::string testName, std::string ruleName, float currentValue,
                                                 float previousValue, float threshold)
    : Id(fmt::format("{:08x}", static_cast<uint32_t>(Random::Shared().Next()))),
      Severity(severity),
      Title(std::move(title)),
      Message(std::move(message)),
      TestName(std::move(testName)),
      RuleName(std::move(ruleName)),
      CreatedAt(Platform::Get().Clock().LocalNow()),
      CurrentValue(currentValue),
      PreviousValue(previousValue),
      Threshold(threshold) {}

std::string_view PerformanceNotification::GetIcon() const {
  switch (Severity) {
    case NotificationSeverity::Info:
      return "[INFO]";
    case NotificationSeverity::Warning:
      return "[WARNING]";
    case NotificationSeverity::Critical:
      return "[CRITICAL]";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "[?]";
}

float PerformanceNotification::DeltaPercent() const {
  // A fall from 60 to 45 gives -25. A previous value of 0 is caught first, as dividing by it would
  // give infinity or NaN.
  return PreviousValue == 0 ? 0 : (CurrentValue - PreviousValue) / PreviousValue * 100;
}

}  // namespace qv
