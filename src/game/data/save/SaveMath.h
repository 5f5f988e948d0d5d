#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qv {

/// Stops at the ends of the range, so that a full purse never wraps round to a debt.
constexpr int SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A quest's or an achievement's progress after `value` is added to it or replaces it.
constexpr int Progressed(int progress, int value, bool isAdditive) {
  return isAdditive ? SaturatedSum(progress, value) : value;
}

}  // namespace qv
