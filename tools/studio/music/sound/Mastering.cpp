#include "studio/music/sound/Mastering.h"

#include <algorithm>

#include "studio/music/sound/Filter.h"
#include "studio/music/sound/Loudness.h"

namespace qv::studio {

void Limit(Sound& sound) {
  constexpr float kCeiling = 0.74f;
  // The most that the gain may change in a frame: falling ahead of a peak, and rising after it.
  constexpr float kFall = 1 / (0.004f * kSampleRate);
  constexpr float kRise = 1 / (0.15f * kSampleRate);
  std::vector<float> allowed(sound.size());
  float gain = 1;
  for (size_t i = sound.size(); i-- > 0;) {
    allowed[i] = gain = std::min(gain + kFall, kCeiling / std::max(kCeiling, sound[i].Peak()));
  }
  for (size_t i = 0; i < sound.size(); ++i) {
    gain = std::min(gain + kRise, allowed[i]);
    sound[i] = sound[i] * gain;
  }
}

void Master(Sound& sound, double loudness) {
  constexpr double kClosingSeconds = 0.8;
  Filter::HighPass(28).ApplyTo(sound);
  // The bank's samples are a little dull beside a modern record.
  Filter::HighShelf(4500, 2).ApplyTo(sound);
  Amplify(sound, GainOf(loudness - LoudnessOf(sound)));
  Limit(sound);
  FadeOut(sound, kClosingSeconds);
}

}  // namespace qv::studio
