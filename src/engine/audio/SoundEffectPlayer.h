#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace qv {

class AudioSource;

/// Plays effects on a pool of sources below its node.
class SoundEffectPlayer : public Component {
 public:
  /// With this many playing, a new effect cuts off the oldest one that does not loop.
  static constexpr int kMaxSources = 24;

  /// The source goes back to the pool when the clip ends. Null for no clip, or when every source loops.
  AudioSource* Play(const AudioClipPtr& clip, bool loop = false, float volume = 1);
  /// The source that has been playing the clip for longest, or null.
  AudioSource* Find(const AudioClipPtr& clip) const;
  /// Stops every instance of the clip.
  void Stop(const AudioClipPtr& clip);
  void StopAll();

 private:
  AudioSource* TakeSource();

  /// From the least to the most recently started.
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace qv
