/*
 * Finds where a known song lies in a recording, follows it as its offset changes, and takes it
 * away to leave the other sounds. FindInSong correlates one window with a stretch of the song,
 * FollowFrom narrows that stretch around a known offset, and FollowSong repeats this along the
 * recording. The resulting matches, in order of recorded sample, are what RecordedAt and
 * WithoutSong work from. SoundStartAfter then looks for a sudden rise in level in what is left.
 */
#include "feel/Alignment.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace qv::feel {
namespace {

using Complex = std::complex<double>;

/// 85 ms at 48 kHz: long enough to hold a beat or two, short enough that a drop-out falls between windows.
constexpr std::int64_t kWindow = 4096;
// Shorter than the window, so neighbouring windows share 1696 samples.
constexpr std::int64_t kStep = 2400;
/// How far the offset may move from one window to the next: a few drop-outs later, or a little earlier through the
/// blur of other sounds. Music repeats itself at short periods, so a wider search would find those.
constexpr std::int64_t kReachLater = 480;
constexpr std::int64_t kReachEarlier = 48;
/// Two windows whose offsets lie this close agree.
constexpr double kAgreement = 2;
/// Around a known offset, a window with the hit sounds over the music is still to be trusted.
constexpr double kLeastFollowedLikeness = 0.4;
// For the recording this is a mean square, so an RMS level of 0.01. For the song it is held
// against a whole window's energy, to avoid dividing by almost nothing.
constexpr double kQuiet = 1e-4;

// A radix-2 Fourier transform in place. The size must be a power of two, and the inverse is not
// scaled: the caller divides by the size.
void Transform(std::vector<Complex>& values, bool isInverse) {
  const std::size_t size = values.size();
  // Puts the values in bit-reversed order, with `j` counting from the top bit down: for size 8 it
  // runs 4, 2, 6, 1. Swapping only when i < j keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const double angle = 2 * std::numbers::pi / static_cast<double>(length) * (isInverse ? 1 : -1);
    const Complex turn(std::cos(angle), std::sin(angle));
    for (std::size_t start = 0; start < size; start += length) {
      Complex factor(1);
      for (std::size_t k = 0; k < length / 2; ++k) {
        const Complex even = values[start + k];
        const Complex odd = values[start + k + length / 2] * factor;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
        factor *= turn;
      }
    }
  }
}

// Silence beyond both ends, so callers may let a window run over the song's edges.
float At(std::span<const float> samples, std::int64_t index) {
  return index >= 0 && index < static_cast<std::int64_t>(samples.size()) ? samples[index] : 0.f;
}

double Energy(std::span<const float> samples, std::int64_t from, std::int64_t length) {
  double sum = 0;
  for (std::int64_t i = from; i < from + length; ++i) sum += static_cast<double>(At(samples, i)) * At(samples, i);
  return sum;
}

/// The match of the window at `recorded` against the song at exactly `offset`, refined to a fraction of a sample by
/// the likeness at its neighbours.
Match Score(std::span<const float> recording, std::int64_t recorded, std::span<const float> song, std::int64_t offset) {
  const auto dot = [&](std::int64_t lag) {
    double sum = 0;
    // The recording is read unchecked, so the whole window must lie inside it; FindInSong makes
    // sure of that.
    for (std::int64_t i = 0; i < kWindow; ++i)
      sum += static_cast<double>(recording[recorded + i]) * At(song, recorded + i - lag);
    return sum;
  };
  const double middle = dot(offset), before = dot(offset - 1), after = dot(offset + 1);
  const double songEnergy = Energy(song, recorded - offset, kWindow);
  const double recordedEnergy = Energy(recording, recorded, kWindow);
  const double bend = before - 2 * middle + after;
  // The top of a parabola through the three values. With 0.8, 1.0 and 0.9 the bend is -0.3 and the
  // shift about +0.17, towards the larger neighbour. Without a downward bend there is no peak to
  // refine.
  const double shift = bend < 0 ? std::clamp(0.5 * (before - after) / bend, -0.5, 0.5) : 0;
  const double likeness = songEnergy > 0 && recordedEnergy > 0 ? middle / std::sqrt(songEnergy * recordedEnergy) : 0;
  // The gain is the least-squares factor that brings the song to its level in the recording.
  return {recorded, static_cast<double>(offset) + shift, likeness, songEnergy > 0 ? middle / songEnergy : 0};
}

}  // namespace

std::optional<Match> FindInSong(std::span<const float> recording, std::int64_t recorded, std::span<const float> song,
                                std::int64_t songFrom, std::int64_t songTo, double leastLikeness) {
  if (recorded < 0 || recorded + kWindow > static_cast<std::int64_t>(recording.size())) return std::nullopt;
  if (Energy(recording, recorded, kWindow) < kQuiet * kWindow) return std::nullopt;
  songFrom = std::max<std::int64_t>(songFrom, 0);
  songTo = std::min<std::int64_t>(songTo, static_cast<std::int64_t>(song.size()));
  // Transform needs a power of two. FollowFrom's full range of 4624 samples plus the window makes
  // 8720, so the size is 16384.
  std::size_t size = 1;
  while (size < static_cast<std::size_t>(songTo - songFrom + kWindow)) size <<= 1;

  std::vector<Complex> window(size), part(size);
  for (std::int64_t i = 0; i < kWindow; ++i) window[i] = recording[recorded + i];
  for (std::int64_t i = songFrom; i < songTo; ++i) part[i - songFrom] = song[i];
  Transform(window, false);
  Transform(part, false);
  // The conjugate turns the product into a correlation, so entry k of the inverse compares the
  // window with the song from songFrom + k.
  for (std::size_t i = 0; i < size; ++i) part[i] *= std::conj(window[i]);
  Transform(part, true);

  // The song's energy under the window at each start, to compare shifts fairly.
  std::int64_t best = -1;
  double bestLikeness = 0;
  double energy = Energy(song, songFrom, kWindow);
  for (std::int64_t start = songFrom; start + kWindow <= songTo; ++start) {
    const double value = part[start - songFrom].real() / static_cast<double>(size);
    // The recorded window's energy is left out because it is the same for every start. This value
    // therefore ranks starts but is no likeness from 0 to 1; Score works that out for the winner.
    const double likeness = energy > kQuiet ? value / std::sqrt(energy) : 0;
    if (likeness > bestLikeness) bestLikeness = likeness, best = start;
    // Slides the energy by one sample, adding the one that enters and dropping the one that
    // leaves, instead of summing a window for each start.
    energy += static_cast<double>(At(song, start + kWindow)) * At(song, start + kWindow) -
              static_cast<double>(song[start]) * song[start];
  }
  if (best < 0) return std::nullopt;
  // An offset is recorded minus song sample: a window at 10000 found at song sample 9500 gives
  // 500.
  const Match match = Score(recording, recorded, song, recorded - best);
  return match.likeness >= leastLikeness ? std::optional(match) : std::nullopt;
}

std::optional<Match> FollowFrom(std::span<const float> recording, std::int64_t recorded, std::span<const float> song,
                                double offset) {
  const auto guess = static_cast<std::int64_t>(std::llround(offset));
  if (recorded - guess + kWindow > static_cast<std::int64_t>(song.size())) return std::nullopt;
  // With recorded 48000 and offset 1000, the starts tried run from 46520 to 47048, which are
  // offsets 1480 down to 952.
  std::optional<Match> match = FindInSong(recording, recorded, song, recorded - guess - kReachLater,
                                          recorded - guess + kReachEarlier + kWindow, kLeastFollowedLikeness);
  return match;
}

std::vector<Match> FollowSong(std::span<const float> recording, std::span<const float> song, const Match& first) {
  std::vector<Match> matches;
  const auto end = static_cast<std::int64_t>(recording.size()) - kWindow;
  double offset = first.offset;
  std::optional<Match> unconfirmed;
  for (std::int64_t recorded = first.recorded; recorded < end; recorded += kStep) {
    std::optional<Match> match = FollowFrom(recording, recorded, song, offset);
    if (!match) continue;
    // From offset 100, a window at 340 is only held back; if the next match says 341, that one is
    // accepted and becomes the new offset. A match near the old offset drops the held one, while a
    // window without a match leaves it waiting.
    if (std::abs(match->offset - offset) > kAgreement) {
      const bool isConfirmed = unconfirmed && std::abs(unconfirmed->offset - match->offset) <= kAgreement;
      unconfirmed = match;
      if (!isConfirmed) continue;
    }
    unconfirmed.reset();
    offset = match->offset;
    matches.push_back(*match);
  }
  return matches;
}

double RecordedAt(std::span<const Match> matches, double songSample) {
  if (matches.empty()) return songSample;
  // Picks the first match at or after the song sample, or the last match beyond them all. The
  // search needs song positions in rising order, which holds because an offset grows by far less
  // than kStep at once.
  const auto later = std::ranges::lower_bound(
      matches, songSample, {}, [](const Match& match) { return static_cast<double>(match.recorded) - match.offset; });
  const Match& nearest = later == matches.end() ? matches.back() : *later;
  return songSample + nearest.offset;
}

std::vector<float> WithoutSong(std::span<const float> recording, std::span<const float> song,
                               std::span<const Match> matches) {
  std::vector<float> rest(recording.begin(), recording.end());
  for (std::size_t index = 0; index < matches.size(); ++index) {
    const Match& match = matches[index];
    // A match also covers the windows skipped after it, up to the next match; the last covers one
    // step. Anything outside the matches stays as recorded.
    const std::int64_t to = index + 1 < matches.size() ? matches[index + 1].recorded : match.recorded + kStep;
    const auto offset = static_cast<std::int64_t>(std::llround(match.offset));
    for (std::int64_t i = match.recorded; i < to && i < static_cast<std::int64_t>(rest.size()); ++i) {
      rest[i] -= static_cast<float>(match.gain) * At(song, i - offset);
    }
  }
  return rest;
}

}  // namespace qv::feel

namespace qv::feel {
namespace {

/// Half a millisecond.
constexpr std::int64_t kLevelBlock = 24;
// Together 480 samples, 10 ms at 48 kHz.
constexpr int kBlocksBefore = 20;
constexpr double kJump = 4;
/// Below this the recording is silent, whatever came before.
constexpr double kFloor = 3e-3;

double LevelAt(std::span<const float> samples, std::int64_t from) {
  return std::sqrt(Energy(samples, from, kLevelBlock) / kLevelBlock);
}

}  // namespace

std::optional<double> SoundStartAfter(std::span<const float> rest, double from, std::int64_t withinSamples) {
  const auto start = static_cast<std::int64_t>(from);
  std::vector<double> before;
  for (int block = 1; block <= kBlocksBefore; ++block) before.push_back(LevelAt(rest, start - block * kLevelBlock));
  // The median keeps a single loud block just before from raising the threshold.
  std::ranges::nth_element(before, before.begin() + kBlocksBefore / 2);
  // A median of 0.002 gives 0.008, while 0.0005 would give 0.002 and is lifted to the floor of
  // 0.003.
  const double threshold = std::max(kFloor, kJump * before[kBlocksBefore / 2]);
  for (std::int64_t at = start; at < start + withinSamples; at += kLevelBlock) {
    if (LevelAt(rest, at) <= threshold) continue;
    // Within the block, the first sample that stands out.
    for (std::int64_t sample = at; sample < at + kLevelBlock; ++sample) {
      if (std::abs(At(rest, sample)) > threshold) return static_cast<double>(sample);
    }
    return static_cast<double>(at);
  }
  return std::nullopt;
}

}  // namespace qv::feel
