/*
 * Checks from fixed numbers, without a running game, the two steps of judging a press: when on the
 * song clock the finger came down, and which zone the note's head was in at that shift.
 */
#include "game/rhythm/judgement/PressTiming.h"

#include <gtest/gtest.h>

namespace qv::Tessaline {
namespace {

TEST(PressTimingTest, APressIsPlacedOnTheSongClockByTheRealTimeSinceIt) {
  // The frame starts at 100 s of real time, with the song at 20 s; the frame before it read 19.98 s.
  const SongClockReading kPlaying{.songPosition = 20, .realNow = 100, .songPositionBefore = 19.98, .isRunning = true};
  SongClockReading faster = kPlaying;
  faster.pitch = 1.5;
  // The same 20 ms frame covers 30 ms of song at this pitch.
  faster.songPositionBefore = 19.97;
  SongClockReading paused = kPlaying;
  paused.isRunning = false;
  // A press 12 ms before the frame lands at 20 - 0.012 = 19.988, and at pitch 1.5 at 20 - 0.018 =
  // 19.982.
  const struct {
    const char* name;
    SongClockReading clock;
    double pressedAt;
    double songTime;
  } kCases[] = {
      {"between the frames", kPlaying, 99.988, 19.988},
      {"at the frame's start", kPlaying, 100, 20},
      {"at a faster pitch", faster, 99.988, 19.982},
      {"not before the frame before, as after a pause", kPlaying, 99.5, 19.98},
      {"not after the frame's start", kPlaying, 100.01, 20},
      {"the song stands", paused, 99.988, 20},
  };
  for (const auto& row : kCases) EXPECT_NEAR(SongTimeOfPress(row.clock, row.pressedAt), row.songTime, 1e-9) << row.name;
}

TEST(PressTimingTest, AHeadMovedBackIsGradedByTheBestZoneItOverlaps) {
  const ZoneBox kZones[] = {
      {TrackComboIndex::Bad, {{-2, 0, 0}, {2, 1, 1}}},
      {TrackComboIndex::Perfect, {{-0.5f, 0, 0}, {0.5f, 1, 1}}},
  };
  const Bounds kHead{{-3.2f, 0, 0}, {-2.8f, 1, 1}};
  // Shifted by 2.2 the head ends at -0.6, short of the inner zone; by 2.5 it ends at -0.3 and
  // overlaps both, so the better wins.
  const struct {
    float shift;
    std::optional<TrackComboIndex> grade;
  } kCases[] = {{0, std::nullopt},
                {0.8f, TrackComboIndex::Bad},
                {2.2f, TrackComboIndex::Bad},
                {2.5f, TrackComboIndex::Perfect},
                {6.5f, std::nullopt}};
  for (const auto& [shift, grade] : kCases) EXPECT_EQ(BestZoneAt(kZones, kHead, {shift, 0, 0}), grade) << shift;
}

}  // namespace
}  // namespace qv::Tessaline
