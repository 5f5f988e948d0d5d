#include "feel/Footage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "feel/GameProcess.h"

namespace qv::feel {
namespace {

constexpr int kTop = 600, kHeight = 280;
constexpr double kLine = 826;

/// One lane at 60 frames a second: a still bright line, and a note 30 rows tall that comes down at 600 rows a second,
/// meets the line at 1 s and is gone from the frames shown from 0.99 s on.
std::vector<StripFrame> Frames() {
  std::vector<StripFrame> frames;
  for (int index = 0; index < 80; ++index) {
    StripFrame frame{index / 60.0, std::vector<float>(kHeight, 20)};
    for (int row = -2; row <= 2; ++row) frame.rows[static_cast<int>(kLine) - kTop + row] = 200;
    const double middle = kLine - 600 * (1 - frame.seconds);
    if (frame.seconds < 0.99) {
      for (int row = static_cast<int>(middle - 15); row < static_cast<int>(middle + 15); ++row) {
        if (row >= kTop && row < kTop + kHeight) frame.rows[row - kTop] = 230;
      }
    }
    frames.push_back(std::move(frame));
  }
  return frames;
}

TEST(FootageTest, FollowsTheMovingNoteNotTheStillLine) {
  const Footage footage(Frames(), 1, kTop, kHeight);
  EXPECT_NEAR(footage.LineRow(0, kLine + 10), kLine + 0.5, 0.5);

  const std::vector<Sighting> sightings = footage.Follow(0, kLine, 0.985);
  ASSERT_GE(sightings.size(), 10u);
  int cut = 0;
  for (const Sighting& sighting : sightings) {
    // Cut off by the strip's top edge or the line's glow, a note's middle is not where it is.
    if (!sighting.isWhole) {
      ++cut;
      continue;
    }
    EXPECT_NEAR(sighting.Middle(), kLine - 600 * (1 - sighting.seconds), 1) << sighting.seconds;
  }
  // The first came in over the strip's top.
  EXPECT_GE(cut, 1);
  EXPECT_NEAR(*footage.Gone(0, sightings, 0.975), 1, 1e-9);
  EXPECT_NEAR(footage.FrameIntervals(0.1, 0.9).front(), 1 / 60.0, 1e-9);
}

TEST(FootageTest, TellsTheFrameRateThroughTheCamerasBeat) {
  // Frames at 60 a second, each first seen by a camera that grabs every millisecond: the intervals seen are 16 and
  // 17 ms, twice as many of the longer.
  std::vector<StripFrame> frames;
  for (int index = 0; index < 240; ++index) {
    frames.push_back({std::ceil(index * 1000 / 60.0) / 1000, std::vector<float>(kHeight, 20)});
  }
  const Footage footage(std::move(frames), 1, kTop, kHeight);
  std::vector<double> rates = footage.FrameRates(0.5, 3.5, 30);
  ASSERT_FALSE(rates.empty());
  std::ranges::nth_element(rates, rates.begin() + rates.size() / 2);
  EXPECT_NEAR(rates[rates.size() / 2], 60, 0.15);
}

TEST(FootageTest, ReadsTheGamesJudgedLines) {
  const std::optional<Judged> judged = ReadJudged("Judged lane 1 note 12.3450 at 12.3512 Perfect\n");
  ASSERT_TRUE(judged);
  EXPECT_EQ(judged->lane, 1);
  EXPECT_DOUBLE_EQ(judged->noteTime, 12.345);
  EXPECT_DOUBLE_EQ(judged->songSeconds, 12.3512);
  EXPECT_EQ(judged->grade, "Perfect");
  for (const char* other : {"Score: Miss", "Judged lane 1 note 12.3 Perfect", "Judged lane x note 1 at 2 Cool"}) {
    EXPECT_FALSE(ReadJudged(other)) << other;
  }
}

TEST(FootageTest, TellsTheProcessorTimeOfEachKindOfThread) {
  for (const auto& [name, kind] : std::vector<std::pair<std::string, std::string>>{{"llvmpipe-12", "llvmpipe"},
                                                                                   {"quavelo:disk$0", "quavelo:disk"},
                                                                                   {"threaded-ml", "threaded-ml"},
                                                                                   {"x264", "x264"},
                                                                                   {"-7", "-7"}}) {
    EXPECT_EQ(ThreadKind(name), kind) << name;
  }
  const ThreadTimes before{{10, {"main thread", 5}}, {11, {"llvmpipe", 2}}, {12, {"llvmpipe", 3}}, {13, {"gone", 9}}};
  const ThreadTimes after{
      {10, {"main thread", 6}}, {11, {"llvmpipe", 4}}, {12, {"llvmpipe", 4.5}}, {14, {"llvmpipe", 1}}};
  const std::vector<ThreadTime> spent = SpentByKind(before, after);
  ASSERT_EQ(spent.size(), 2u);
  EXPECT_EQ(spent[0].kind, "llvmpipe");
  EXPECT_EQ(spent[0].threads, 3);
  EXPECT_DOUBLE_EQ(spent[0].seconds, 2 + 1.5 + 1);
  EXPECT_EQ(spent[1].kind, "main thread");
  EXPECT_DOUBLE_EQ(spent[1].seconds, 1);
}

}  // namespace
}  // namespace qv::feel
