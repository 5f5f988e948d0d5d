#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/scene/Scheduler.h"

namespace qv {

/// One time-out at a time, on real time.
class TimeoutHelper {
 public:
  /// Cancels the one that is running.
  static void RunTimeout(double seconds, Action onTimeout) {
    _cts = std::make_unique<Object>();
    CallAfter(seconds, {_cts.get(), [onTimeout] { onTimeout(); }}, TimeBase::Real);
  }
  static void Cancel() { _cts.reset(); }

 private:
  /// Owns the delayed call, which ends with it.
  static inline std::unique_ptr<Object> _cts;
};

}  // namespace qv
