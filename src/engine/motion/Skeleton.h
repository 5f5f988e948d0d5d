#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

/// How far a joint has left its rest, in its parent's space.
struct JointPose {
  Vec3 offset{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

/// One entry for each joint of a skeleton. Joints beyond its end are at rest.
using Pose = std::vector<JointPose>;

/// Moves `pose` towards `other`: not at all at weight 0, the whole way at 1.
void BlendPose(Pose& pose, const Pose& other, float weight);

struct Skeleton {
  struct Joint {
    std::string name;
    /// An earlier joint, or -1.
    int parent = -1;
    /// Where it rests, in the model's space. No joint is turned at rest.
    Vec3 pivot{0, 0, 0};
  };

  std::vector<Joint> joints;

  /// -1 when there is none.
  int IndexOf(std::string_view name) const;
  /// Gives each joint the matrix that takes its part of the resting model to where the pose has it.
  void Solve(const Pose& pose, std::vector<Mat4>& matrices) const;
};

}  // namespace qv
