#pragma once

#include <cstdint>
#include <string>

namespace qv {

/// A countdown's fields, rounded down and never negative.
struct TimeLeft {
  explicit TimeLeft(double totalSeconds);

  /// "36:05:09"
  std::string ClockText() const;

  /// They do not wrap at a day.
  std::int64_t hours;
  int minutes;
  int seconds;
};

}  // namespace qv
