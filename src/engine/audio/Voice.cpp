/*
 * Works out a voice's position, gain and end for any output frame from its fields alone; only
 * `GlideTo` changes them.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SampleBuffer.h"

namespace qv {
namespace {

constexpr double kRampFrames = 192;

float Ramp(double framesIn) { return static_cast<float>(std::clamp(framesIn / kRampFrames, 0.0, 1.0)); }
double LengthOf(const Voice& voice) { return static_cast<double>(voice.buffer->Format().frames); }
float GlidedGain(const Voice& voice, double frame) {
  return std::lerp(voice.previousGain, voice.gain, Ramp(frame - voice.gainFrame));
}

}  // namespace

double Voice::PositionAt(double frame) const {
  const double position = startPosition + std::max(0.0, frame - startFrame) * step;
  // A loop wraps to the clip's beginning, not to `startPosition`: in a clip of 1,000 frames,
  // position 1,050 becomes 50.
  return loop ? std::fmod(position, LengthOf(*this)) : std::min(position, LengthOf(*this));
}

float Voice::GainAt(double frame) const {
  // Only a start inside the clip needs a fade; from the beginning, the attack is kept whole.
  const float fadeIn = startPosition > 0 ? Ramp(frame - startFrame) : 1;
  return GlidedGain(*this, frame) * fadeIn * (1 - Ramp(frame - stopFrame));
}

double Voice::EndFrame() const {
  if (stopFrame <= startFrame) return stopFrame;
  const double clipEnd = loop ? kNever : startFrame + (LengthOf(*this) - startPosition) / step;
  return std::min(clipEnd, stopFrame + kRampFrames);
}

void Voice::GlideTo(float newGain, double frame) {
  // Must come before the new gain is stored. A glide from 1 to 0 interrupted after 96 of its 192
  // frames goes on from 0.5, without a jump.
  previousGain = frame <= startFrame ? newGain : GlidedGain(*this, frame);
  gain = newGain;
  gainFrame = frame;
}

}  // namespace qv
