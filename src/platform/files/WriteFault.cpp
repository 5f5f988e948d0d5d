/*
 * Sorts `errno` values by what stands in the way of writing; a value without a case of its own
 * becomes `Other`, and 0 alone means no fault.
 */
#include "platform/files/WriteFault.h"

#include <cerrno>

namespace qv {

WriteFault FaultOf(int error) {
  switch (error) {
    case 0:
      return WriteFault::None;
    case EROFS:
    case EACCES:
    case EPERM:
      return WriteFault::ReadOnly;
    case ENOSPC:
    case EDQUOT:
      return WriteFault::DiskFull;
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
      return WriteFault::InTheWay;
    default:
      return WriteFault::Other;
  }
}

}  // namespace qv
