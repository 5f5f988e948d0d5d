#pragma once

namespace qv {

/// Why files cannot be written, as far as the player can mend it.
enum class WriteFault {
  None,
  ReadOnly,
  DiskFull,
  /// A file stands where a folder belongs, or the other way round.
  InTheWay,
  Other,
};

/// Of an `errno` value.
WriteFault FaultOf(int error);

}  // namespace qv
