#include "feel/Alignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace qv::feel {
namespace {

constexpr int kRate = 48000;

/// Noise under a strong low note, which repeats every 18 ms as real bass lines do.
std::vector<float> Song(double seconds) {
  std::mt19937 random(3);
  std::normal_distribution<float> noise(0, 0.05f);
  std::vector<float> song(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < song.size(); ++i) {
    song[i] =
        0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 55 * static_cast<double>(i) / kRate)) + noise(random);
  }
  return song;
}

struct Recorded {
  std::vector<float> samples;
  std::vector<std::int64_t> clicks;
};

/// A second of silence, then the song at half its level with drop-outs of `gaps` samples after 2 and 4 seconds, and
/// a loud click every tenth of a second over it.
Recorded Record(const std::vector<float>& song, std::int64_t gaps) {
  Recorded recorded;
  std::vector<float>& out = recorded.samples;
  out.assign(kRate, 0);
  for (std::size_t i = 0; i < song.size(); ++i) {
    if (i == 2 * kRate || i == 4 * kRate) out.insert(out.end(), gaps, 0);
    out.push_back(song[i] / 2);
  }
  for (std::int64_t at = kRate + kRate / 20; at + 200 < static_cast<std::int64_t>(out.size()); at += kRate / 10) {
    recorded.clicks.push_back(at);
    for (int i = 0; i < 200; ++i) out[at + i] += 0.6f * static_cast<float>(std::exp(-i / 40.0) * std::sin(i * 0.9));
  }
  return recorded;
}

TEST(AlignmentTest, FollowsTheSongThroughDropOutsAndOverOtherSounds) {
  const std::vector<float> song = Song(6);
  const Recorded recorded = Record(song, 150);
  const std::optional<Match> first = FindInSong(recorded.samples, kRate + kRate / 2, song, 0, 3 * kRate);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->offset, kRate, 0.5);
  EXPECT_NEAR(first->gain, 0.5, 0.05);

  const std::vector<Match> matches = FollowSong(recorded.samples, song, *first);
  ASSERT_GT(matches.size(), 80u);
  for (const Match& match : matches) {
    const double song = static_cast<double>(match.recorded) - match.offset;
    const double truth = kRate + (song >= 4 * kRate ? 300 : song >= 2 * kRate ? 150 : 0);
    // A window across a drop-out may keep the offset from before it; none strays a period of the bass away.
    EXPECT_NEAR(match.offset, truth, match.offset < truth ? 151 : 1) << match.recorded;
  }
  EXPECT_NEAR(RecordedAt(matches, 1 * kRate), 2 * kRate, 0.5);
  EXPECT_NEAR(RecordedAt(matches, 5 * kRate), 6 * kRate + 300, 0.5);
}

TEST(AlignmentTest, FindsEachClickInWhatIsLeftWithoutTheSong) {
  const std::vector<float> song = Song(4);
  const Recorded recorded = Record(song, 0);
  const std::vector<Match> matches =
      FollowSong(recorded.samples, song, *FindInSong(recorded.samples, kRate, song, 0, kRate));
  const std::vector<float> rest = WithoutSong(recorded.samples, song, matches);
  for (const std::int64_t click : std::vector(recorded.clicks.begin() + 1, recorded.clicks.end() - 1)) {
    const std::optional<double> start = SoundStartAfter(rest, static_cast<double>(click - kRate / 50), kRate / 10);
    ASSERT_TRUE(start) << click;
    EXPECT_NEAR(*start, static_cast<double>(click), 24) << click;
  }
  // In the music alone there is nothing new.
  EXPECT_FALSE(SoundStartAfter(rest, static_cast<double>(recorded.clicks[3] + 1000), 2000));
}

}  // namespace
}  // namespace qv::feel
