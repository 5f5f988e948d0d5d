#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/AnimationClip.h"

namespace qv {

struct AnimatorState {
  std::string name;
  /// Without one, the state moves nothing.
  AnimationClipPtr clip;
};

/// It is taken when every condition that it sets holds.
struct AnimatorTransition {
  /// Empty for any state.
  std::string from = {};
  std::string to;
  std::string trigger = {};
  std::string flag = {};
  bool flagValue = true;
  /// How many times the state's clip must have played through.
  float afterPlays = 0;
  float fadeSeconds = 0.2f;
};

/// The plan of a state machine, which any number of animators share. It begins in its first state, and of several open
/// transitions takes the first.
struct AnimatorController {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace qv
