#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Animator;
class MeshRenderer;

/// Gives the face mesh on its node, which is named after the face, the expression that the dance calls for, and blinks.
class CharacterFace : public Component {
 public:
  Ref<Animator> animator;
  Ref<MeshRenderer> renderer;
  /// Seconds from one blink to the next.
  float blinkPeriod = 3;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Refresh();

  float sinceBlink_ = 0;
  std::string expression_;
  bool isBlinking_ = false;
};

}  // namespace qv
