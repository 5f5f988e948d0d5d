#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace qv::studio {

/// The mixer's own rate, so that nothing is resampled while playing.
inline constexpr int kSampleRate = 48000;

struct Frame {
  float left = 0;
  float right = 0;

  Frame operator*(float gain) const { return {left * gain, right * gain}; }
  Frame& operator+=(Frame other) {
    left += other.left;
    right += other.right;
    return *this;
  }
  float Mono() const { return (left + right) / 2; }
  float Peak() const { return std::fmax(std::fabs(left), std::fabs(right)); }
};

using Sound = std::vector<Frame>;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
inline float GainOf(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }

float PeakOf(const Sound& sound);
void Amplify(Sound& sound, float gain);
void FadeOut(Sound& sound, double seconds);
/// Drops what comes before the sound first reaches a fiftieth of its peak, so that it starts on its first frame.
void TrimLeadingSilence(Sound& sound);

}  // namespace qv::studio
