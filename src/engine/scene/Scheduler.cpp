/*
 * Moves routines and delayed calls on, once for each Step. A routine that awaits a Wait records in
 * its run which frame to resume and when, and Step resumes the runs that are due. Stopping only
 * sets a flag and cancelling only empties a call, so neither shifts a list that is being walked.
 * Step erases the emptied calls at its end, while ended runs stay until Sweep.
 */
#include "engine/scene/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace qv {

struct detail::RoutineRun : Object {
  RoutineRun(Component& component, Routine started)
      : owner(&component), routine(std::move(started)), waiting(routine.frame_) {
    // Wait::await_suspend finds the run through the promise, so this must be set before the first
    // resume.
    routine.frame_.promise().run = this;
  }

  bool IsOver() const { return isStopped || routine.frame_.done(); }
  // The condition is asked only once the deadline has passed, and an empty one counts as met.
  bool IsDue() const { return !IsOver() && deadline.HasPassed() && (!condition || condition()); }

  // Components stop their routines before they are freed, so this is only compared.
  const Component* owner;
  Routine routine;
  /// The innermost of the nested routines.
  std::coroutine_handle<> waiting;
  Deadline deadline;
  std::function<bool()> condition;
  bool isStopped = false;
};

namespace {

struct DelayedCall {
  Deadline deadline;
  Action call;
};

// Held by pointer, so a reference to a run stays valid when a resumed routine starts another and
// the vector grows.
std::vector<std::unique_ptr<detail::RoutineRun>> runs;
std::vector<DelayedCall> delayedCalls;

void CancelIf(const auto& matches) {
  for (DelayedCall& delayed : delayedCalls) {
    if (matches(delayed.call)) delayed.call = nullptr;
  }
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame) {
  detail::RoutineRun& run = *frame.promise().run;
  // This may be the frame of a nested routine, which then continues in place of the outer one.
  run.waiting = frame;
  run.deadline = Deadline(seconds, base);
  run.condition = std::move(condition);
}

RoutineHandle::RoutineHandle(detail::RoutineRun& run) : run_(&run) {}

bool RoutineHandle::IsRunning() const { return run_ && !run_->IsOver(); }

void RoutineHandle::Stop() const {
  if (run_) run_->isStopped = true;
}

void CallAfter(double seconds, Action call, TimeBase base) {
  delayedCalls.push_back({Deadline(seconds, base), std::move(call)});
}

void CancelCall(const Action& call) {
  CancelIf([&](const Action& other) { return other == call; });
}

void CancelCalls(const Object* owner) {
  CancelIf([&](const Action& other) { return other.GetOwner() == owner; });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.GetNode()->IsActiveInHierarchy()) {
    Log::Warning("A routine was not started, because \"{}\" is inactive", owner.GetNode()->name);
    return {};
  }
  detail::RoutineRun& run = *runs.emplace_back(std::make_unique<detail::RoutineRun>(owner, std::move(routine)));
  // The routine runs up to its first wait before Start returns. Its run is already listed, so
  // StopAll reaches it even from in there.
  run.waiting.resume();
  return RoutineHandle(run);
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& run : runs) {
    if (run->owner == &owner) run->isStopped = true;
  }
}

// Both lists grow while they are walked.
void Scheduler::Step() {
  // The size is read afresh on each pass. A run that is started during the walk is reached too,
  // but its wait is not over, because a deadline never passes in the frame that made it.
  for (size_t i = 0; i < runs.size(); ++i) {
    detail::RoutineRun& run = *runs[i];
    if (run.IsDue()) run.waiting.resume();
  }
  for (size_t i = 0; i < delayedCalls.size(); ++i) {
    // The call is moved out before it is made, so it may add delayed calls without moving itself
    // in memory.
    if (delayedCalls[i].deadline.HasPassed()) std::exchange(delayedCalls[i].call, nullptr)();
  }
  std::erase_if(delayedCalls, [](const DelayedCall& delayed) { return !delayed.call; });
}

void Scheduler::Sweep() {
  // Erasing shifts the list and destroys runs, so this must not happen while Step is resuming one.
  std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

void Scheduler::Clear() {
  runs.clear();
  delayedCalls.clear();
}

}  // namespace qv
