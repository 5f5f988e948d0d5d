#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qv {

struct DelayAnimatorData {
  Ref<Node> goAnimator;
  float delayTime = 0;
};

/// Lets nodes appear one after another. Only the first showing is staggered.
class DelayAnimator : public Component {
 public:
  void OnEnable() override;
  void Update() override;

  std::vector<DelayAnimatorData> lsDelayAnimatorDatas;
  float countdown = 0;
};

}  // namespace qv
