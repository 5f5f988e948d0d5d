#pragma once

#include <array>
#include <cstdint>

namespace qv {

/// The process's memory figures, in bytes.
struct MemoryStats {
  /// What the allocator has handed out, and what it holds from the system.
  static int64_t HeapUsed();
  static int64_t HeapReserved();
  static int64_t Resident();
  /// For each generation. There is no collector, so these stay 0.
  static std::array<int, 3> Collections() { return {}; }
  static int TotalCollections();
};

}  // namespace qv
