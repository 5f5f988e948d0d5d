#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/AnimatorController.h"

namespace qv {

/// The triggers that every dancer's controller answers.
struct DancerTrigger {
  static constexpr std::string_view kDance = "isDancing";
  static constexpr std::string_view kTalk = "isTalking";
  static constexpr std::string_view kReset = "isReset";
  static constexpr std::string_view kWin = "isWin";
  static constexpr std::string_view kLose = "isLose";
};

/// The controllers with a place of their own. Songs can also name "pop", "groove", "power" or "gentle".
struct DancerMedley {
  static constexpr std::string_view kDefault = "default";
  static constexpr std::string_view kLeader = "leader";
  static constexpr std::string_view kOffer = "offer";
  static constexpr std::string_view kOnlineBonus = "online_bonus";
};

/// A controller that rests until it is told to dance, and then goes round the medley's dances. Null for an unknown
/// name.
AnimatorControllerPtr DancerController(std::string_view medley);

/// A dance, or "idle", "greet", "talk", "win" or "lose". Null for an unknown name.
AnimationClipPtr DancerClip(std::string_view name);
/// Every dance, for cutscenes to choose from.
std::vector<AnimationClipPtr> DanceClips();

}  // namespace qv
