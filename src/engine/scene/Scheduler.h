#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace qv {

class Component;

/// Makes the call after the delay, and no sooner than the next frame, unless its owner is gone by then. Delayed calls
/// are not routines: they also come while their owner is inactive.
void CallAfter(double seconds, Action call, TimeBase base = TimeBase::Game);
/// Drops the delayed calls that equal this one.
void CancelCall(const Action& call);
void CancelCalls(const Object* owner);

/// Runs the routines and the delayed calls.
class Scheduler {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void StopAll(const Component& owner);

  static void Step();
  /// Frees the routines that have ended or were stopped.
  static void Sweep();
  static void Clear();
};

}  // namespace qv
