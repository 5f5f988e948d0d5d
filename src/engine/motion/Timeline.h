#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/AnimationClip.h"

namespace qv {

class AudioClip;

/// A stretch of a track, from its start up to but not including its end. Times are seconds.
struct TimelineClip {
  double start = 0;
  double duration = 0;
  AnimationClipPtr animation = {};
  std::shared_ptr<const AudioClip> audio = {};
  /// How long an animation takes to blend in and out, or a sound to fade.
  double easeIn = 0;
  double easeOut = 0;

  bool Covers(double time) const { return time >= start && time < start + duration; }
  float WeightAt(double time) const;
};

enum class TrackKind {
  /// Holds the `Animator` of its node to the clip.
  Animation,
  /// Its node is active during its clips, and only then.
  Activation,
  /// Needs no node.
  Audio,
};

struct TimelineTrack {
  std::string name;
  TrackKind kind = TrackKind::Animation;
  std::vector<TimelineClip> clips = {};

  /// Of overlapping clips, the last. Null in a gap.
  const TimelineClip* ClipAt(double time) const;
};

/// What happens when. It knows no scene: a `PlayableDirector` binds its tracks to nodes.
struct TimelineAsset {
  /// A clip that runs past it still holds when the timeline has ended.
  double duration = 0;
  /// For the animations that keep to the beat.
  float beatsPerMinute = 120;
  std::vector<TimelineTrack> tracks = {};
};

}  // namespace qv
