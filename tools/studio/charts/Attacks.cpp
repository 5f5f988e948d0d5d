/*
 * Finds sudden rises in a sound's loudness and measures how many notes of a chart fall on them.
 * The sound is split into five bands, each band's power is summed over hops of 5 ms, and the rises
 * of all bands are added up for each hop. FindAttacks keeps the peaks of that curve in order of
 * time, which the binary search in ShareOnAttacks relies on.
 */
#include "studio/charts/Attacks.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/Lists.h"
#include "studio/music/sound/Filter.h"

namespace qv::studio {
namespace {

constexpr int kHopsPerSecond = 200;
constexpr size_t kHopFrames = kSampleRate / kHopsPerSecond;
// The power of the hops after a moment is compared with that of the hops before it.
constexpr int kHopsAfter = 4;
constexpr int kHopsBefore = 6;
/// In dB, summed over the bands.
constexpr double kLeastRise = 5;
/// Of two rises closer than this, only the greater is an attack.
constexpr int kHopsApart = 10;
// Added to both means, so that silence gives no division by zero or infinite rise, and faint noise
// gives little.
constexpr double kQuietPower = 1e-6 * kHopFrames;

struct Band {
  Band(double low, double high) : lowCut(Filter::HighPass(low)), highCut(Filter::LowPass(high)) {}

  double RiseAt(int hop) const {
    const auto mean = [&](int from, int hops) {
      return std::accumulate(&powers[from], &powers[from] + hops, 0.0) / hops + kQuietPower;
    };
    // Ten times the power is a rise of 10 dB. A fall counts as 0, so it can't cancel a rise in
    // another band.
    return std::max(0.0, 10 * std::log10(mean(hop, kHopsAfter) / mean(hop - kHopsBefore, kHopsBefore)));
  }

  Filter lowCut, highCut;
  std::vector<double> powers;
};

std::vector<double> Rises(const Sound& sound) {
  std::array bands{Band(60, 250), Band(400, 1200), Band(1500, 4000), Band(5000, 9000), Band(11000, 18000)};
  const int hops = static_cast<int>(sound.size() / kHopFrames);
  for (Band& band : bands) band.powers.resize(hops);
  for (size_t i = 0; i < hops * kHopFrames; ++i) {
    for (Band& band : bands) {
      const float sample = band.highCut(band.lowCut(sound[i].Mono()));
      band.powers[i / kHopFrames] += sample * sample;
    }
  }
  std::vector<double> rises(hops);
  // Hops without 6 before them, or 4 from themselves on, keep a rise of 0.
  for (int hop = kHopsBefore; hop + kHopsAfter <= hops; ++hop) {
    for (const Band& band : bands) rises[hop] += band.RiseAt(hop);
  }
  return rises;
}

}  // namespace

Sound Decode(const AudioClip& clip) {
  if (clip.Channels() != 2 || clip.SampleRate() != kSampleRate) return {};
  const std::vector<float> samples = clip.ReadSamples();
  Sound sound(samples.size() / 2);
  for (size_t i = 0; i < sound.size(); ++i) sound[i] = {samples[2 * i], samples[2 * i + 1]};
  return sound;
}

std::vector<double> FindAttacks(const Sound& sound) {
  const std::vector<double> rises = Rises(sound);
  std::vector<double> attacks;
  for (int hop = kHopsApart; hop + kHopsApart < Count(rises); ++hop) {
    // max_element returns the first of equals, so of two equal rises at hops 50 and 55 only hop 50
    // passes, as 0.25 s.
    const double* greatest = std::max_element(&rises[hop - kHopsApart], &rises[hop + kHopsApart]);
    if (greatest == &rises[hop] && *greatest >= kLeastRise)
      attacks.push_back(static_cast<double>(hop) / kHopsPerSecond);
  }
  return attacks;
}

double ShareOnAttacks(std::span<const Tessaline::MidiNote> notes, std::span<const double> attacks) {
  constexpr double kWindowSeconds = 0.02;
  const auto isOnAttack = [&](const Tessaline::MidiNote& note) {
    const auto attack = std::ranges::lower_bound(attacks, note.time - kWindowSeconds);
    return attack != attacks.end() && *attack <= note.time + kWindowSeconds;
  };
  // The max makes an empty list of notes give 0.
  return static_cast<double>(std::ranges::count_if(notes, isOnAttack)) / std::max(1, Count(notes));
}

}  // namespace qv::studio
