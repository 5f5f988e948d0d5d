/*
 * Makes a gliding tone or band of noise and adds it to a mix. AddSweep renders into a buffer of
 * its own, so the sweep's loudness can be set before it joins the rest.
 */
#include "studio/sounds/Sweep.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "studio/music/sound/Loudness.h"

namespace qv::studio {
namespace {

/// That of a note at level 0.
constexpr double kLoudness = -20;
/// Shorter sounds have no loudness to measure.
constexpr double kShortestMeasured = 0.2;
constexpr double kOvertone = 0.18;
constexpr double kBandWidth = 0.6;

// Phase and filter memory carry over between samples, so each sweep needs a fresh one.
class Oscillator {
 public:
  double Next(Wave wave, double hertz) {
    const double turn = std::numbers::pi * hertz / kSampleRate;
    return wave == Wave::Tone ? Tone(turn) : Noise(turn);
  }

 private:
  double Tone(double turn) {
    // Adding up the phase keeps the wave unbroken while the pitch moves.
    phase_ += 2 * turn;
    return std::sin(phase_) + kOvertone * std::sin(2 * phase_);
  }

  /// White noise through a state-variable filter, which stays stable while its band moves.
  double Noise(double turn) {
    const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
    const double g = std::tan(turn);
    const double band = (band_ + g * (white - low_)) / (1 + g * (g + kBandWidth));
    low_ += 2 * g * band;
    band_ = 2 * band - band_;
    return band;
  }

  // Starts from its default seed, so a cue gets the same noise every time.
  std::minstd_rand random_;
  double phase_ = 0;
  double band_ = 0;
  double low_ = 0;
};

// With a swell of 0.2, progress 0.1 gives 0.25 and 0.6 gives 0.125. A swell of 0 skips the rise,
// and its division, and starts at full strength.
double Envelope(double progress, double swell) {
  return progress < swell ? std::pow(progress / swell, 2) : std::pow((1 - progress) / (1 - swell), 3);
}

}  // namespace

void AddSweep(const Sweep& sweep, Sound& mix) {
  const size_t length = FramesIn(sweep.seconds);
  // A short sweep is padded with silence for the measurement; only its own length is mixed in.
  Sound sound(std::max(length, FramesIn(kShortestMeasured)));
  Oscillator oscillator;
  for (size_t i = 0; i < length; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(length);
    // Glides by equal ratios: from 200 to 800 Hz, the middle is 400.
    const double hertz = sweep.from * std::pow(sweep.to / sweep.from, progress);
    const auto sample = static_cast<float>(oscillator.Next(sweep.wave, hertz) * Envelope(progress, sweep.swell));
    sound[i] = {sample, sample};
  }
  const float gain = GainOf(kLoudness + sweep.level - PeakLoudnessOf(sound));
  for (size_t i = 0, to = FramesIn(sweep.at); i < length && to < mix.size(); ++i, ++to) mix[to] += sound[i] * gain;
}

}  // namespace qv::studio
