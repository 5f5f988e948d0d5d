/*
 * Builds tweens that move, size, turn or shake a node. The turning and swinging ones read their
 * starting value in a begin function, which runs when the tween first shows, so they set out from
 * wherever the node is by then. The functions hold a bare pointer to the node, which is also the
 * tween's owner, and a tween without its owner is no longer run. Those marked with Carries count
 * as movement for IsOnItsWay.
 */
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

/// A swing that dies away, from 0 back to exactly 0.
float DyingSwing(float t, float swings) { return (1 - t) * std::sin(t * swings * 2 * kPi); }

}  // namespace

Tween TweenPosition(Node* node, Vec3 to, float duration) {
  return TweenProperty(
             node, [=] { return node->Position(); }, [=](Vec3 v) { node->SetPosition(v); }, to, duration)
      .Carries();
}

Tween TweenLocalPosition(Node* node, Vec3 to, float duration) {
  return TweenProperty(
             node, [=] { return node->LocalPosition(); }, [=](Vec3 v) { node->SetLocalPosition(v); }, to, duration)
      .Carries();
}

Tween TweenAnchoredPosition(Node* node, Vec2 to, float duration) {
  return TweenProperty(
             node, [=] { return node->Rect().AnchoredPosition(); },
             [=](Vec2 v) { node->Rect().SetAnchoredPosition(v); }, to, duration)
      .Carries();
}

Tween TweenSizeDelta(Node* node, Vec2 to, float duration) {
  return TweenProperty(
      node, [=] { return node->Rect().SizeDelta(); }, [=](Vec2 v) { node->Rect().SetSizeDelta(v); }, to, duration);
}

Tween TweenScale(Node* node, Vec3 to, float duration) {
  return TweenProperty(node, [=] { return node->LocalScale(); }, [=](Vec3 v) { node->SetLocalScale(v); }, to, duration);
}

Tween TweenScale(Node* node, float to, float duration) { return TweenScale(node, Vec3(to), duration); }

// Slerp takes the shorter way round, so a turn of 270 degrees about one axis is reached by going
// back 90.
Tween TweenLocalEuler(Node* node, Vec3 degrees, float duration) {
  return Tween(node, duration, [=]() -> Tween::Show {
    return [=, from = node->LocalRotation()](float t) { node->SetLocalRotation(glm::slerp(from, Euler(degrees), t)); };
  });
}

// The angles are scaled before they become a rotation, so 360 degrees about one axis is a full
// turn, with 180 at the middle. Multiplying on the right turns about the axes of the starting
// rotation.
Tween TweenSpin(Node* node, Vec3 degrees, float duration) {
  return Tween(node, duration, [=]() -> Tween::Show {
    return [=, from = node->LocalRotation()](float t) { node->SetLocalRotation(from * Euler(degrees * t)); };
  });
}

Tween PunchScale(Node* node, float amount, float duration) {
  constexpr float kSwings = 1.5f;
  const auto begin = [=]() -> Tween::Show {
    return [=, from = node->LocalScale()](float t) { node->SetLocalScale(from + amount * DyingSwing(t, kSwings)); };
  };
  // The swing brings its own timing, so progress is left linear. The sine first peaks at t = 1/6,
  // where an amount of 0.3 adds 0.3 * 5/6 = 0.25.
  return Tween(node, duration, begin).SetEase(Ease::Linear);
}

Tween ShakePosition(Node* node, Vec3 strength, float duration) {
  // The rates differ so that the path does not lie on a line.
  constexpr Vec3 kSwingsPerSecond{13, 17, 11};
  const auto begin = [=]() -> Tween::Show {
    // The count grows with the duration, so the pace stays the same: half a second gives 6.5, 8.5
    // and 5.5 swings.
    return [=, from = node->LocalPosition(), swings = kSwingsPerSecond * duration](float t) {
      const Vec3 swing(DyingSwing(t, swings.x), DyingSwing(t, swings.y), DyingSwing(t, swings.z));
      node->SetLocalPosition(from + strength * swing);
    };
  };
  return Tween(node, duration, begin).SetEase(Ease::Linear);
}

}  // namespace qv
