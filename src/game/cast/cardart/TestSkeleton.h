#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"

namespace qv {

/// For developers: a place to try things on the skeletal art of its node.
class TestSkeleton : public Component {
 public:
  const Sprite* spriteCard = nullptr;
  std::string slot;
  Ref<SkeletonGraphic> skeletonAnimation;

  void Start() override { skeletonAnimation = GetNode()->Get<SkeletonGraphic>(); }
};

}  // namespace qv
