#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// Lets a drag turn a preview character, between the notices "ROTATION_ON" with true and with false.
class ObjectRotator : public Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  void SetRotating(bool isRotating);
  void ResetRotation();

  /// Degrees for each canvas unit.
  float _sensitivity = 0.2f;
  Vec2 _mouseReference{0};
  bool _isRotating = false;
};

}  // namespace qv
