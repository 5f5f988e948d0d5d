#pragma once

#include <chrono>

namespace qv {

/// The machine's own running time, from no particular origin. Game code uses `Time` instead.
inline double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace qv
