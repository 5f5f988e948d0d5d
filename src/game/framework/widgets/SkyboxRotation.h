#pragma once

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

/// Turns the sky, which is its node, about the vertical.
class SkyboxRotation : public Component {
 public:
  void OnEnable() override { rotation = 0; }

  void Update() override {
    rotation = std::fmod(rotation + Time::Delta() * speed, 360.f);
    GetNode()->SetLocalEuler({0, rotation, 0});
  }

  /// In degrees a second.
  float speed = 5;
  float rotation = 0;
};

}  // namespace qv
