/*
 * Mixes poses joint by joint and turns a pose into one matrix per joint, taking joints that a pose
 * lacks as resting.
 */
#include "engine/motion/Skeleton.h"

#include "engine/core/Lists.h"

namespace qv {
namespace {

JointPose JointOf(const Pose& pose, int index) { return HasIndex(pose, index) ? pose[index] : JointPose{}; }

}  // namespace

void BlendPose(Pose& pose, const Pose& other, float weight) {
  pose.resize(std::max(pose.size(), other.size()));
  for (int i = 0; i < Count(pose); ++i) {
    JointPose& joint = pose[i];
    const JointPose target = JointOf(other, i);
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative keeps the blend on the shorter way.
    const float shortWay = glm::dot(joint.rotation, target.rotation) < 0 ? -1 : 1;
    joint.offset = Lerp(joint.offset, target.offset, weight);
    joint.rotation = glm::normalize(joint.rotation * (1 - weight) + target.rotation * (weight * shortWay));
  }
}

int Skeleton::IndexOf(std::string_view name) const {
  const Joint* joint = FindBy(joints, &Joint::name, name);
  return joint ? static_cast<int>(joint - joints.data()) : -1;
}

void Skeleton::Solve(const Pose& pose, std::vector<Mat4>& matrices) const {
  matrices.resize(joints.size());
  for (int i = 0; i < Count(joints); ++i) {
    const Joint& joint = joints[i];
    const auto [offset, rotation] = JointOf(pose, i);
    Mat4 local = glm::mat4_cast(rotation);
    // This turns about the pivot instead of the origin: a point p goes to pivot + offset +
    // rotation * (p - pivot).
    local[3] = Vec4{joint.pivot + offset - rotation * joint.pivot, 1};
    // The parent's matrix is ready because a parent comes earlier in the list.
    matrices[i] = joint.parent < 0 ? local : matrices[joint.parent] * local;
  }
}

}  // namespace qv
