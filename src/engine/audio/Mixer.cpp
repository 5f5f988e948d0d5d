#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SampleBuffer.h"

namespace qv {
namespace {

constexpr float kVolumeStepPerFrame = 1.0f / 240;
/// The limiter leaves levels up to the knee alone, and bends all louder ones into the room left above it.
constexpr float kKnee = 0.85f;
constexpr float kEnvelopeDecayPerFrame = 0.9997f;

float LimiterGain(float level) {
  if (level <= kKnee) return 1;
  constexpr float kRoom = 0.99f - kKnee;
  return (kKnee + kRoom * std::tanh((level - kKnee) / kRoom)) / level;
}

/// Catmull-Rom between the two middle points.
float Interpolate(const std::array<float, 4>& p, float t) {
  const float cubic = 3 * (p[1] - p[2]) + p[3] - p[0];
  const float square = 2 * p[0] - 5 * p[1] + 4 * p[2] - p[3];
  return p[1] + 0.5f * t * (p[2] - p[0] + t * (square + t * cubic));
}

std::array<float, kMixChannels> ReadStereo(const Voice& voice, double position, Mixer::Decoding decoding) {
  SampleBuffer& buffer = *voice.buffer;
  const SampleFormat& format = buffer.Format();
  const auto whole = static_cast<std::int64_t>(position);
  std::array<float, 4> left{}, right{};
  for (std::size_t tap = 0; tap < left.size(); ++tap) {
    std::int64_t frame = whole - 1 + static_cast<std::int64_t>(tap);
    frame =
        voice.loop ? (frame + format.frames) % format.frames : std::clamp<std::int64_t>(frame, 0, format.frames - 1);
    if (decoding == Mixer::Decoding::Wait) buffer.DecodeNow(frame);
    left[tap] = buffer.At(frame, 0);
    // Of more channels than two, the first two are the front pair.
    right[tap] = buffer.At(frame, std::min(format.channels - 1, 1));
  }
  const auto fraction = static_cast<float>(position - static_cast<double>(whole));
  return {Interpolate(left, fraction), Interpolate(right, fraction)};
}

void AddVoice(const Voice& voice, double firstFrame, std::span<float> out, Mixer::Decoding decoding) {
  const double end = std::min(voice.EndFrame(), firstFrame + static_cast<double>(out.size()) / kMixChannels);
  for (double frame = std::max(firstFrame, std::ceil(voice.startFrame)); frame < end; ++frame) {
    const auto [left, right] = ReadStereo(voice, voice.PositionAt(frame), decoding);
    const float gain = voice.GainAt(frame);
    const auto index = static_cast<std::size_t>(frame - firstFrame) * kMixChannels;
    out[index] += left * gain;
    out[index + 1] += right * gain;
  }
}

}  // namespace

void Mixer::Publish(const std::vector<Voice>& voices) {
  lists_[publisherList_] = voices;
  publisherList_ = spareList_.exchange(publisherList_ | kFresh) & ~kFresh;
  lists_[publisherList_].clear();
}

void Mixer::Mix(std::span<float> out, Decoding decoding) {
  // Claimed before the voices are read, so that a voice published meanwhile starts in the next buffer, whole.
  const std::int64_t firstFrame = nextFrame_.fetch_add(std::ssize(out) / kMixChannels);
  if (spareList_ & kFresh) mixerList_ = spareList_.exchange(mixerList_) & ~kFresh;

  std::ranges::fill(out, 0.0f);
  for (const Voice& voice : lists_[mixerList_]) AddVoice(voice, static_cast<double>(firstFrame), out, decoding);
  ApplyVolumeAndLimit(out);
}

void Mixer::ApplyVolumeAndLimit(std::span<float> out) {
  const float volume = volume_;
  for (std::size_t index = 0; index + 1 < out.size(); index += kMixChannels) {
    appliedVolume_ += std::clamp(volume - appliedVolume_, -kVolumeStepPerFrame, kVolumeStepPerFrame);
    const float peak = std::max(std::abs(out[index]), std::abs(out[index + 1])) * appliedVolume_;
    envelope_ = std::max({peak, envelope_ * kEnvelopeDecayPerFrame, kKnee});
    const float gain = appliedVolume_ * LimiterGain(envelope_);
    out[index] *= gain;
    out[index + 1] *= gain;
  }
}

}  // namespace qv
