#pragma once

#include <cstdint>

namespace qv {

/// The shape of a piece of sound. A frame is one sample of each channel.
struct SampleFormat {
  int channels = 1;
  int sampleRate = 0;
  std::int64_t frames = 0;

  /// Up to a surround layout of 7.1, and no longer than we are willing to hold decoded.
  bool IsPlayable() const {
    constexpr int kMaxChannels = 8;
    constexpr int kMaxSampleRate = 192'000;
    constexpr std::int64_t kMaxFrames = 48'000LL * 60 * 30;
    return channels >= 1 && channels <= kMaxChannels && sampleRate > 0 && sampleRate <= kMaxSampleRate && frames > 0 &&
           frames <= kMaxFrames;
  }
};

/// The magnitude of a 16-bit sample that stands for 1.0.
inline constexpr float kFullScale = 32768.0f;

}  // namespace qv
