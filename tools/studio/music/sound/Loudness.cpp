/*
 * Measures loudness by weighting each channel, gathering the power of both in blocks of a fiftieth
 * of a second, and turning an average of blocks into LUFS.
 */
#include "studio/music/sound/Loudness.h"

#include <algorithm>
#include <numeric>

#include "studio/music/sound/Filter.h"

namespace qv::studio {
namespace {

constexpr size_t kBlockFrames = kSampleRate / 50;
constexpr size_t kBlocksInMoment = 5;
constexpr double kSilentPower = 1e-7;

/// The two stages of the broadcast weighting curve.
struct Ear {
  Filter presence = Filter::HighShelf(1682, 4);
  Filter rumble = Filter::HighPass(55);

  double Power(float sample) {
    const double heard = rumble(presence(sample));
    return heard * heard;
  }
};

std::vector<double> BlockPowers(const Sound& sound) {
  // The extra blocks hold the incomplete last one, and give even a very short sound a full moment
  // to measure.
  std::vector<double> powers(sound.size() / kBlockFrames + kBlocksInMoment);
  Ear left;
  Ear right;
  for (size_t i = 0; i < sound.size(); ++i) {
    powers[i / kBlockFrames] += left.Power(sound[i].left) + right.Power(sound[i].right);
  }
  for (double& power : powers) power /= kBlockFrames;
  return powers;
}

double ToLufs(double power) {
  constexpr double kCalibration = -0.691;
  // The floor keeps the logarithm finite: digital silence reads as about -70.7.
  return kCalibration + 10 * std::log10(std::max(power, kSilentPower));
}

}  // namespace

double LoudnessOf(const Sound& sound) {
  std::vector<double> powers = BlockPowers(sound);
  // Silent blocks are dropped before averaging, so pauses do not make a piece seem quieter. If
  // none is left, the divisor of 1 avoids 0 / 0.
  std::erase_if(powers, [](double power) { return power < kSilentPower; });
  return ToLufs(std::accumulate(powers.begin(), powers.end(), 0.0) / std::max<double>(1, powers.size()));
}

double PeakLoudnessOf(const Sound& sound) {
  const std::vector<double> powers = BlockPowers(sound);
  double loudest = 0;
  // The window slides by one block at a time, so a peak that straddles two moments is still
  // caught.
  for (size_t i = 0; i + kBlocksInMoment <= powers.size(); ++i) {
    loudest = std::max(loudest, std::accumulate(&powers[i], &powers[i] + kBlocksInMoment, 0.0));
  }
  return ToLufs(loudest / kBlocksInMoment);
}

}  // namespace qv::studio
