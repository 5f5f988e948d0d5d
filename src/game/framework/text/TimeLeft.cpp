/*
 * Splits seconds into clock fields and prints them.
 */
#include "game/framework/text/TimeLeft.h"

#include <fmt/core.h>

#include <algorithm>

namespace qv {

TimeLeft::TimeLeft(double totalSeconds) {
  // Clamped before the split, so negative input gives 00:00:00. 129909 gives 36, 5 and 9.
  const auto whole = static_cast<std::int64_t>(std::max(totalSeconds, 0.0));
  hours = whole / 3600;
  minutes = static_cast<int>(whole / 60 % 60);
  seconds = static_cast<int>(whole % 60);
}

std::string TimeLeft::ClockText() const { return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds); }

}  // namespace qv
