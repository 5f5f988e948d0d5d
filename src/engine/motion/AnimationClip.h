#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Skeleton.h"

namespace qv {

class Node;

/// A movement. Its times are seconds, or beats when it keeps to the beat.
struct AnimationClip {
  struct Key {
    float time = 0;
    Pose pose;
  };
  /// A word that holds from its time until the next cue, such as the look on a face.
  struct Cue {
    float time = 0;
    std::string name;
  };

  std::string name;
  float length = 0;
  bool loops = false;
  bool keepsToBeat = false;
  /// Both are in order of time. A loop wants its first pose again at its end.
  std::vector<Key> keys;
  std::vector<Cue> cues;
  /// Moves what has no joints: it is given the animator's node and the time within the clip. It is not cross-faded.
  std::function<void(Node&, float time)> script;

  /// Wrapped for a loop, otherwise held at the ends.
  float TimeWithin(double time) const;
  void Sample(double time, Pose& pose) const;
  /// Empty before the first cue.
  std::string_view CueAt(double time) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace qv
