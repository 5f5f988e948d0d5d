#include "engine/motion/Animator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

void Animator::Hold(AnimationClipPtr clip, double time, float weight) {
  heldClip_ = std::move(clip);
  heldTime_ = time;
  heldWeight_ = weight;
  Show();
}

void Animator::Release() { Hold(nullptr, 0); }

std::string_view Animator::Cue() const {
  if (heldClip_) return heldClip_->CueAt(heldTime_);
  return CurrentClip() ? CurrentClip()->CueAt(ClipTime()) : std::string_view();
}

void Animator::Awake() {
  // Made here, so that a clone has matrices of its own.
  matrices_ = std::make_shared<std::vector<Mat4>>();
  for (const Ref<MeshRenderer>& mesh : jointedMeshes) {
    if (mesh) mesh->pose = matrices_;
  }
}

void Animator::OnEnable() {
  Advance(0);
  Show();
}

void Animator::Update() {
  Advance(Time::Delta() * speed);
  Show();
}

void Animator::Show() {
  if (heldClip_) {
    heldClip_->Sample(heldTime_, heldPose_);
    if (heldWeight_ < 1) BlendPose(heldPose_, CurrentPose(), 1 - heldWeight_);
  }
  if (skeleton && matrices_) skeleton->Solve(heldClip_ ? heldPose_ : CurrentPose(), *matrices_);

  // The script may replace the controller or the held clip, and with them itself.
  const auto owners = std::pair(GetController(), heldClip_);
  const AnimationClip* clip = heldClip_ ? heldClip_.get() : CurrentClip();
  if (clip && clip->script) clip->script(*GetNode(), clip->TimeWithin(heldClip_ ? heldTime_ : ClipTime()));
}

}  // namespace qv
