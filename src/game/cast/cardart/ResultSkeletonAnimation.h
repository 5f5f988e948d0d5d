#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class SkeletonGraphic;

/// Plays an animation a while after it starts, even if the game stands still.
class ResultSkeletonAnimation : public Component {
 public:
  Ref<SkeletonGraphic> skeletonAnimation;
  /// In real seconds.
  float timer = 0;
  std::string animName;
  bool isLoop = true;

  void Start() override;
};

}  // namespace qv
