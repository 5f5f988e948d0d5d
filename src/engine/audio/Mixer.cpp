#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

std::int64_t Mixer::Mix(std::span<float> out, Decoding decoding) {
  const std::int64_t frames = std::ssize(out) / kMixChannels;
  const std::int64_t again = std::min(frames, framesGivenBack_);
  // Claimed before the voices are read, so that a voice published meanwhile starts in the next buffer, whole.
  const std::int64_t firstFrame = nextFrame_.fetch_add(frames - again) - framesGivenBack_;
  framesGivenBack_ -= again;
  if (spareList_ & kFresh) mixerList_ = spareList_.exchange(mixerList_) & ~kFresh;

  std::ranges::fill(out, 0.0f);
  for (const Voice& voice : lists_[mixerList_]) AddVoice(voice, static_cast<double>(firstFrame), out, decoding);
  ApplyVolumeAndLimit(out, firstFrame);
  return firstFrame;
}

void Mixer::MixAgainFrom(double frame) {
  double asked = mixAgainFrom_;
  while (frame < asked && !mixAgainFrom_.compare_exchange_weak(asked, frame)) {
  }
}

std::int64_t Mixer::Rewind(std::int64_t frames) {
  const double asked = mixAgainFrom_.exchange(Voice::kNever);
  const std::int64_t next = nextFrame_;
  if (!(asked < static_cast<double>(next - framesGivenBack_))) return framesGivenBack_;
  // From the latest mark at or before the frame asked for, but from none before the last `frames`: a voice that starts
  // earlier loses its beginning, as one published too late always has.
  const std::int64_t earliest = next - frames;
  const double from = std::max(asked, static_cast<double>(earliest));
  const std::size_t oldest = markCount_ - std::min(markCount_, marks_.size());
  std::optional<std::size_t> chosen;
  for (std::size_t count = markCount_; count > oldest; --count) {
    const Mark& mark = marks_[(count - 1) % marks_.size()];
    if (mark.frame < earliest) break;
    chosen = count - 1;
    if (static_cast<double>(mark.frame) <= from) break;
  }
  if (!chosen) return framesGivenBack_;
  const Mark& mark = marks_[*chosen % marks_.size()];
  appliedVolume_ = mark.appliedVolume;
  envelope_ = mark.envelope;
  framesGivenBack_ = next - mark.frame;
  // Kept again as the mix is made again.
  markCount_ = *chosen;
  return framesGivenBack_;
}

void Mixer::ApplyVolumeAndLimit(std::span<float> out, std::int64_t firstFrame) {
  const float volume = volume_;
  std::int64_t frame = firstFrame;
  for (std::size_t index = 0; index + 1 < out.size(); index += kMixChannels, ++frame) {
    if (index == 0 || frame % kMarkEvery == 0) {
      marks_[markCount_++ % marks_.size()] = {.frame = frame, .appliedVolume = appliedVolume_, .envelope = envelope_};
    }
    appliedVolume_ += std::clamp(volume - appliedVolume_, -kVolumeStepPerFrame, kVolumeStepPerFrame);
    const float peak = std::max(std::abs(out[index]), std::abs(out[index + 1])) * appliedVolume_;
    envelope_ = std::max({peak, envelope_ * kEnvelopeDecayPerFrame, kKnee});
    const float gain = appliedVolume_ * LimiterGain(envelope_);
    out[index] *= gain;
    out[index + 1] *= gain;
  }
}

}  // namespace qv
