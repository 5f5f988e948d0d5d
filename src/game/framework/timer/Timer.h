#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace qv {

struct DelayedAction {
  Action action;
  Ref<Component> target;
  /// In real time.
  double timeToExecute = 0;
  bool forceEvenIfTargetIsInactive = false;
};

/// The same for tools that run outside a scene.
struct DelayedEditorAction {
  double TimeToExecute = 0;
  qv::Action Action;
  Ref<Component> ActionTarget;
  bool ForceEvenIfTargetIsGone = false;
};

/// Runs the delayed calls of `Timer`, and is enabled only while it has some.
class TimerComponent : public SingletonMono<TimerComponent> {
 public:
  void DelayedCall(float delay, Action action, Component* target, bool forceEvenIfTargetIsInactive);
  void Update() override;

 private:
  std::vector<DelayedAction> delayedActions;
};

/// Delayed calls on real time that, unlike `CallAfter`, are dropped when their target is inactive at their time.
class Timer {
 public:
  /// Kept across scene loads. Null when there is none during shutdown.
  static TimerComponent* timerComponent();
  static bool IsFirstFrame() { return Time::FrameCount() < 2; }
  static bool IsQuitting() { return Engine::IsQuitting(); }

  static Wait GetWaitForSecondsRealtimeInstruction(float seconds) { return RealSeconds(seconds); }
  static Wait GetWaitForSecondsInstruction(float seconds) { return Seconds(seconds); }

  static void DelayedCall(float delay, Action action, Component* actionTarget,
                          bool forceEvenIfObjectIsInactive = false);
  static void AtEndOfFrame(Action action, Component* actionTarget, bool forceEvenIfObjectIsInactive = false);
};

}  // namespace qv
