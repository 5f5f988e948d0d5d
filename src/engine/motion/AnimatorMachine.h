#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/motion/AnimatorController.h"

namespace qv {

/// Runs an AnimatorController: the rules of an Animator, apart from any scene.
class AnimatorMachine {
 public:
  static constexpr float kDefaultTempo = 112;

  /// Begins again in the first state, fading out of the present pose, with no trigger or flag set.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& GetController() const { return controller_; }

  /// It stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const { return flags_.contains(name); }
  /// Plays a state from its start. An unknown name changes nothing.
  void Play(std::string_view state, float fadeSeconds = 0);
  /// Tells the tempo, and which beat of the music it is now. The count runs on by itself, so once is enough; said every
  /// frame, it follows pauses and rewinds too.
  void KeepToBeat(float beatsPerMinute, double beat);

  void Advance(float seconds);

  /// Empty without a state.
  std::string_view StateName() const;
  /// Null without one.
  const AnimationClip* CurrentClip() const;
  /// In the clip's own unit, counted on through its loops.
  double ClipTime() const;
  const Pose& CurrentPose() const { return pose_; }

 private:
  using Names = std::set<std::string, std::less<>>;

  void Enter(const AnimatorState* state, float fadeSeconds);
  bool IsOpen(const AnimatorTransition& transition) const;

  AnimatorControllerPtr controller_;
  const AnimatorState* state_ = nullptr;
  Names triggers_;
  Names flags_;

  double seconds_ = 0;
  float tempo_ = kDefaultTempo;
  double beat_ = 0;
  /// Always a whole beat, so that a clip's beats fall on the music's whenever it was entered.
  double firstBeat_ = 0;

  Pose pose_;
  Pose fadingPose_;
  float fadeSeconds_ = 0;
};

}  // namespace qv
