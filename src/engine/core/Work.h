#pragma once

#include <cstdint>

namespace qv {

/// Counts the entries that the engine's and the game's shared lists step over as they are searched and changed. It
/// does not depend on the machine, so that a test can tell how the work grows with a load.
class Work {
 public:
  static void Count(std::uint64_t steps) { steps_ += steps; }
  static std::uint64_t Done() { return steps_; }

 private:
  static inline std::uint64_t steps_ = 0;
};

}  // namespace qv
