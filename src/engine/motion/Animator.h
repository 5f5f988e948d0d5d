#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/AnimatorMachine.h"
#include "engine/scene/Component.h"

namespace qv {

class MeshRenderer;

/// Plays a state machine of clips on game time: it poses the jointed meshes that it is given, and runs the clips'
/// scripts on its node. It keeps its state while it is switched off.
class Animator : public Component, public AnimatorMachine {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller) { SetController(std::move(controller)); }

  float speed = 1;
  /// Both are set before it wakes.
  std::shared_ptr<const Skeleton> skeleton;
  std::vector<Ref<MeshRenderer>> jointedMeshes;

  /// Shows a clip at a time of the caller's choosing, at once and until `Release`. The state machine runs on beneath
  /// it, and shows through at a weight below 1.
  void Hold(AnimationClipPtr clip, double time, float weight = 1);
  void Release();

  /// Of the clip that is showing.
  std::string_view Cue() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  AnimationClipPtr heldClip_;
  double heldTime_ = 0;
  float heldWeight_ = 1;
  Pose heldPose_;
  std::shared_ptr<std::vector<Mat4>> matrices_;
};

}  // namespace qv
