/*
 * Runs the state machine on two clocks, the seconds since the state was entered and a running
 * count of beats. Advance moves both, takes at most one open transition, then samples the present
 * clip and mixes in the pose that was left behind. A change of state goes through Enter, which
 * keeps the old pose for the fade. The state is a pointer into the shared controller, so it is
 * valid only while that controller is held.
 */
#include "engine/motion/AnimatorMachine.h"

#include <cmath>

#include "engine/core/Lists.h"

namespace qv {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kControllerFade = 0.2f;

}  // namespace

void AnimatorMachine::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  triggers_.clear();
  flags_.clear();
  const bool hasStates = controller_ && !controller_->states.empty();
  // Before anything has been shown there is no pose to fade from, so the first state appears at
  // once.
  Enter(hasStates ? &controller_->states.front() : nullptr, pose_.empty() ? 0 : kControllerFade);
}

void AnimatorMachine::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void AnimatorMachine::ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

void AnimatorMachine::SetBool(std::string_view name, bool value) {
  if (value) {
    flags_.emplace(name);
  } else {
    flags_.erase(std::string(name));
  }
}

void AnimatorMachine::Play(std::string_view state, float fadeSeconds) {
  if (!controller_) return;
  if (const AnimatorState* found = FindBy(controller_->states, &AnimatorState::name, state)) Enter(found, fadeSeconds);
}

void AnimatorMachine::KeepToBeat(float beatsPerMinute, double beat) {
  // Whole beats of a jump are passed over, so the dance carries on from where it was.
  firstBeat_ += std::round(beat - beat_);
  // From beat 10.2 to 14.3 the difference of 4.1 rounds to 4, so the clip's own time moves on by
  // just 0.1.
  tempo_ = beatsPerMinute;
  beat_ = beat;
}

void AnimatorMachine::Advance(float seconds) {
  if (!state_) return;
  seconds_ += seconds;
  beat_ += seconds * tempo_ / kSecondsPerMinute;

  for (const AnimatorTransition& transition : controller_->transitions) {
    if (!IsOpen(transition)) continue;
    // Only the transition that is taken spends its trigger; other triggers stay set for later.
    ResetTrigger(transition.trigger);
    Play(transition.to, transition.fadeSeconds);
    break;
  }

  if (!state_->clip) return;
  state_->clip->Sample(ClipTime(), pose_);
  if (seconds_ < fadeSeconds_) BlendPose(pose_, fadingPose_, 1 - glm::smoothstep<float>(0, fadeSeconds_, seconds_));
}

std::string_view AnimatorMachine::StateName() const { return state_ ? state_->name : std::string_view(); }

const AnimationClip* AnimatorMachine::CurrentClip() const { return state_ ? state_->clip.get() : nullptr; }

double AnimatorMachine::ClipTime() const {
  const AnimationClip* clip = CurrentClip();
  return clip && clip->keepsToBeat ? beat_ - firstBeat_ : seconds_;
}

void AnimatorMachine::Enter(const AnimatorState* state, float fadeSeconds) {
  state_ = state;
  seconds_ = 0;
  // Entering at beat 7.6 counts from 8, so the clip's time begins at -0.4, which a loop of 4 beats
  // wraps to 3.6.
  firstBeat_ = std::round(beat_);
  // This is the pose as last shown, even part-way through a fade, so an interrupted fade goes on
  // without a jump.
  fadingPose_ = pose_;
  fadeSeconds_ = fadeSeconds;
}

bool AnimatorMachine::IsOpen(const AnimatorTransition& transition) const {
  const bool hasTrigger = !transition.trigger.empty();
  // From any state, only a trigger leads back into the present one: a flag would restart it every frame.
  const bool leadsOut =
      transition.from.empty() ? hasTrigger || transition.to != state_->name : transition.from == state_->name;
  // With afterPlays at 1.5, a clip of 2 seconds opens the way at 3; without a clip the length is 0
  // and there is no wait.
  const float length = state_->clip ? state_->clip->length : 0;
  return leadsOut && (!hasTrigger || triggers_.contains(transition.trigger)) &&
         (transition.flag.empty() || GetBool(transition.flag) == transition.flagValue) &&
         (transition.afterPlays <= 0 || ClipTime() >= transition.afterPlays * length);
}

}  // namespace qv
