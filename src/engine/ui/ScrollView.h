#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Pointer.h"

namespace qv {

/// Moves `content`, a child anchored and pivoted at its top or left edge, behind its own rectangle. It leaves drags
/// across its axis to a scroll view further up.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<Node> content;
  Axis axis = kVertical;
  /// Can be pulled past its ends, and springs back.
  bool elastic = true;
  bool inertia = true;
  /// With the new offset, once in each frame in which it moved.
  Event<float> onValueChanged;

  /// How far the content has moved from its top or left end.
  float Offset() const;
  float MaxOffset() const;
  float ViewLength() const;
  /// Held within the ends; stops any movement.
  void SetOffset(float offset);
  void GlideTo(float offset, float seconds, Action onArrived = {});

  /// 0 at the left or the *bottom* end, 1 at the right or the top.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  /// Of the offset, in units a second.
  float Velocity() const { return motion_->velocity; }
  bool IsDragging() const { return motion_->drag.has_value(); }
  void StopMovement();
  /// A finger has landed on it or on anything in it. True if that stopped a fling, which is then all the touch does.
  bool Catch();

  bool TakesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Drag {
    int pointerId;
    float startOffset;
    float startFinger;
  };
  struct Glide {
    float from, to, seconds;
    float elapsed;
    Action onArrived;
  };
  struct Motion {
    float velocity = 0;
    std::optional<Drag> drag;
    std::optional<Glide> glide;
  };

  float FingerAlong(Vec2 point) const;
  float Clamped(float offset) const;
  void MoveTo(float offset);
  void AdvanceGlide(float seconds);
  void Coast(float seconds);

  Transient<Motion> motion_;
  float reportedOffset_ = 0;
};

}  // namespace qv
