#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// A blade that follows the finger over the interface. The collider on its node is live only while it moves fast.
class DragOpen : public Component {
 public:
  enum class SwipeDirection { Up, Down, Left, Right };

  void Awake() override;
  void Update() override;
  void OnDisable() override { StopCutting(); }

  void StartCutting();
  void StopCutting();
  void UpdateCut();

  /// What a frame's distance, in world units, times its duration must exceed.
  float minCutVelocity = 0.01f;
  bool isCutting = false;
  SwipeDirection direction = SwipeDirection::Up;

 private:
  Ref<Collider> collider_;
  Vec2 prePosition{0, 0};
};

}  // namespace qv
