/*
 * Looks up what a clip shows at a given time: the time is wrapped or clamped into the clip, then a
 * binary search finds the keys to blend, or the latest cue.
 */
#include "engine/motion/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace qv {

float AnimationClip::TimeWithin(double time) const {
  if (length <= 0) return 0;
  // Floor rounds down, so times before zero wrap too: at length 2, -0.5 becomes -0.5 + 2 = 1.5.
  return static_cast<float>(loops ? time - std::floor(time / length) * length : std::clamp<double>(time, 0, length));
}

void AnimationClip::Sample(double time, Pose& pose) const {
  if (keys.empty()) return pose.clear();
  const float within = TimeWithin(time);
  const auto next = std::ranges::upper_bound(keys, within, {}, &Key::time);
  const Key& last = next == keys.begin() ? *next : *std::prev(next);
  pose = last.pose;
  if (next != keys.end()) BlendPose(pose, next->pose, InverseLerp(last.time, next->time, within));
}

std::string_view AnimationClip::CueAt(double time) const {
  const auto next = std::ranges::upper_bound(cues, TimeWithin(time), {}, &Cue::time);
  return next == cues.begin() ? std::string_view() : std::prev(next)->name;
}

}  // namespace qv
