#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Time.h"

namespace qv {

namespace detail {
struct RoutineRun;
}

/// The result type of a coroutine that a component runs with `StartRoutine`, or that another routine awaits.
/// A routine outlives its call, so it takes its parameters by value, scene objects as `Ref`, and is never a lambda
/// with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
  };

  struct promise_type {
    detail::RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {}

 private:
  friend struct detail::RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a routine awaits. Every wait lasts at least to the next frame.
struct [[nodiscard]] Wait {
  double seconds = 0;
  TimeBase base = TimeBase::Game;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {seconds}; }
inline Wait RealSeconds(double seconds) { return {seconds, TimeBase::Real}; }
/// The condition is tested once a frame.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// A started routine. A clone's copy of the handle is empty.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(detail::RoutineRun& run);
  RoutineHandle(const RoutineHandle& other) : run_(detail::isCloning ? nullptr : other.run_) {}
  RoutineHandle& operator=(const RoutineHandle&) = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<detail::RoutineRun> run_;
};

}  // namespace qv
