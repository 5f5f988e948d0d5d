#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace qv {

/// Records the default microphone round and round into a mono clip, for as long as it lives.
/// With no microphone, and in a run without sound, the clip stays silent and the position stays 0.
class Microphone {
 public:
  Microphone(int seconds, int sampleRate);
  ~Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  const AudioClipPtr& Clip() const { return clip_; }
  /// The clip's frame that is recorded next.
  std::int64_t Position() const { return position_; }

 private:
  static void Capture(void* self, std::uint8_t* bytes, int size);

  AudioClipPtr clip_;
  std::shared_ptr<SampleBuffer> buffer_;
  std::atomic<std::int64_t> position_ = 0;
  std::uint32_t device_ = 0;
};

}  // namespace qv
