/*
 * Basic edits on whole sounds, each made in place: gain, a closing fade and trimming to the first
 * audible frame.
 */
#include "studio/music/sound/Sound.h"

#include <algorithm>

namespace qv::studio {

float PeakOf(const Sound& sound) {
  float peak = 0;
  for (const Frame frame : sound) peak = std::max(peak, frame.Peak());
  return peak;
}

void Amplify(Sound& sound, float gain) {
  for (Frame& frame : sound) frame = frame * gain;
}

void FadeOut(Sound& sound, double seconds) {
  const size_t length = std::min(sound.size(), FramesIn(seconds));
  // Counts back from the end, so the last frame becomes silent. Halfway through the fade the gain
  // is a quarter.
  for (size_t left = 0; left < length; ++left) {
    const float share = static_cast<float>(left) / static_cast<float>(length);
    Frame& frame = sound[sound.size() - 1 - left];
    frame = frame * (share * share);
  }
}

void TrimLeadingSilence(Sound& sound) {
  constexpr float kAudibleShare = 0.02f;
  // The threshold follows the sound's own peak. If all is silent it is 0, which the first frame
  // meets, so nothing is removed.
  const float audible = PeakOf(sound) * kAudibleShare;
  sound.erase(sound.begin(), std::ranges::find_if(sound, [&](Frame frame) { return frame.Peak() >= audible; }));
}

}  // namespace qv::studio
