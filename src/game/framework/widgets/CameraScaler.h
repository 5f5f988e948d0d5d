#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Fits the main camera's orthographic size to the screen's shape.
class CameraScaler : public Component {
 public:
  void Start() override { curWidth = 0; }
  void Update() override;

  float minOrthoSize = 7.8f;
  float maxOrthoSize = 8.5f;
  float defaultOrthoSize = 7.8f;

 private:
  /// In pixels.
  int curWidth = 0;
};

}  // namespace qv
