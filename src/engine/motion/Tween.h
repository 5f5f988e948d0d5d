#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Routine.h"

namespace qv {

class Node;
namespace detail {
struct TweenRun;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a running tween or sequence, which ends with its owner, active or not. Every operation on one that has
/// ended does nothing. `co_await` waits for its end. A clone's copy of the handle is empty.
class Tween {
 public:
  static constexpr int kForever = -1;
  /// Shows the animation at an eased progress.
  using Show = std::function<void(float progress)>;

  Tween() = default;
  /// `begin` is called when the delay is over, so that it can read the starting values.
  Tween(Object* owner, float duration, std::function<Show()> begin);
  Tween(const Tween& other) : run_(detail::isCloning ? nullptr : other.run_) {}
  Tween& operator=(const Tween&) = default;

  /// Out-quad by default; a sequence is linear.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetRealTime() const;
  /// It stays after completing, so that it can be played again.
  Tween Keep() const;
  Tween OnStart(Action call) const;
  Tween OnUpdate(Action call) const;
  Tween OnComplete(Action call) const;
  /// Says that it carries its owner from one place to another, for `IsOnItsWay`.
  Tween Carries() const;

  bool IsActive() const;
  bool IsPlaying() const;
  Tween Pause() const;
  void Play() const;
  /// Back to the start, paused.
  void Rewind() const;
  void Restart() const;
  /// Jumps to the end and calls back. An endless tween is left alone.
  void Complete() const;
  void Kill() const;

  Wait operator co_await() const;

 protected:
  friend class Sequence;
  detail::TweenRun* Run() const;

 private:
  Ref<detail::TweenRun> run_;
};

/// Tweens and calls on one time line. A tween must be fully set before it is added.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Object* owner);

  Sequence Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action call) const;
  Sequence InsertCallback(float time, Action call) const;
};

class Tweens {
 public:
  static void Step();
  static void Clear();
};

void KillTweens(const Object* owner);

/// Whether a tween that carries the node or one above it is under way: past its delay, not yet at its end, and
/// bound to end.
bool IsOnItsWay(const Node* node);

/// From whatever `get` gives when the tween begins, and exactly onto `to`.
template <class T, class Get, class Set>
Tween TweenProperty(Object* owner, Get get, Set set, T to, float duration) {
  return Tween(owner, duration, [=]() -> Tween::Show {
    return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  });
}

Tween TweenValue(Object* owner, float from, float to, float duration, std::function<void(float)> set);

// These belong to the node.
Tween TweenPosition(Node* node, Vec3 to, float duration);
Tween TweenLocalPosition(Node* node, Vec3 to, float duration);
Tween TweenAnchoredPosition(Node* node, Vec2 to, float duration);
Tween TweenSizeDelta(Node* node, Vec2 to, float duration);
Tween TweenScale(Node* node, Vec3 to, float duration);
Tween TweenScale(Node* node, float to, float duration);
/// The shortest way round.
Tween TweenLocalEuler(Node* node, Vec3 degrees, float duration);
/// By that many degrees, whole turns included.
Tween TweenSpin(Node* node, Vec3 degrees, float duration);
/// A dying swing that ends where it began.
Tween PunchScale(Node* node, float amount, float duration);
Tween ShakePosition(Node* node, Vec3 strength, float duration);

}  // namespace qv
