/*
 * Keeps delayed calls in a list and runs the due ones from Update. Timer makes the component on
 * first use and hands calls to it; adding a call enables it, and an empty list disables it again.
 */
#include "game/framework/timer/Timer.h"

namespace qv {

void TimerComponent::DelayedCall(float delay, Action action, Component* target, bool forceEvenIfTargetIsInactive) {
  SetEnabled(true);
  delayedActions.push_back({std::move(action), target, Time::RealNow() + delay, forceEvenIfTargetIsInactive});
}

void TimerComponent::Update() {
  const auto isDue = [](const DelayedAction& entry) { return entry.timeToExecute <= Time::RealNow(); };
  // Calls added on the way stand behind these, and wait for the next frame.
  for (auto count = std::ranges::count_if(delayedActions, isDue); count > 0; --count) {
    // Searched afresh each time, as an action may add calls and so invalidate iterators. It takes
    // the first due entry in the order of adding, not the earliest time.
    const auto next = std::ranges::find_if(delayedActions, isDue);
    // Copied and erased before it runs, so the action may safely grow the list.
    const DelayedAction entry = *next;
    delayedActions.erase(next);
    // A null target counts as inactive, so its call is dropped unless forced.
    const bool isTargetActive = entry.target && entry.target->GetNode()->IsActiveInHierarchy();
    if (entry.forceEvenIfTargetIsInactive || isTargetActive) entry.action();
  }
  if (delayedActions.empty()) SetEnabled(false);
}

TimerComponent* Timer::timerComponent() {
  // Nothing is created during shutdown, and DelayedCall then drops the call.
  if (!TimerComponent::Find() && !IsQuitting()) Node::Create("Timer", Scenes::Kept()->Root())->Add<TimerComponent>();
  return TimerComponent::Find();
}

void Timer::DelayedCall(float delay, Action action, Component* actionTarget, bool forceEvenIfObjectIsInactive) {
  if (TimerComponent* component = timerComponent()) {
    component->DelayedCall(delay, std::move(action), actionTarget, forceEvenIfObjectIsInactive);
  }
}

void Timer::AtEndOfFrame(Action action, Component* actionTarget, bool forceEvenIfObjectIsInactive) {
  DelayedCall(0, std::move(action), actionTarget, forceEvenIfObjectIsInactive);
}

}  // namespace qv
