#pragma once

#include "engine/core/Ref.h"

namespace qv {

class Image;
class Label;
class Node;

enum class StatusAchievementItem { Go, Gems, Claim, Ads, Completed };

/// The bar and the controls of a cell that counts toward a reward.
struct GoalDisplay {
  void Show(StatusAchievementItem status, int progress, int target) const;

  Ref<Image> imgProgress;
  Ref<Label> txtProgress;
  /// One shows at a time; `goOpen` for as long as the target is not reached.
  Ref<Node> goOpen, goClaim, goCompleted;
  Ref<Node> goNotify;
};

/// From 0 to 1. A target of nothing is reached.
float FractionOf(int progress, int target);

}  // namespace qv
