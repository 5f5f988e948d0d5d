#pragma once

#include <string>

namespace qv {

/// Durations in seconds as text, from the largest field that is not zero. Less than a second gives the empty text.
struct TimeUtils {
  /// "01h:02m:05s"
  static std::string ToString(double num);
  /// "01:02:05"
  static std::string ToSimpleString(double num);
};

}  // namespace qv
