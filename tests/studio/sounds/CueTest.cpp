/*
 * Performs small cues with a given set of players, to check the length, loudness and seam of a
 * loop and that unplayable cues throw.
 */
#include "studio/sounds/Cue.h"

#include <gtest/gtest.h>

#include "studio/music/sound/Loudness.h"

namespace qv::studio {
namespace {

TEST(CueTest, ALoopKeepsItsLengthAndLoudnessAndRingsOnOverItsStart) {
  const Cue cue{.seconds = 1, .loudness = -20, .loops = true, .parts = {{"bell", "...1"}}};
  Player bell;
  bell.program = 11;
  bell.release = 1;
  const Sound sound = Perform(cue, {{"bell", bell}});
  EXPECT_EQ(sound.size(), FramesIn(1));
  EXPECT_NEAR(PeakLoudnessOf(sound), -20, 0.5);
  // The sound is no longer than the cue, so what rings past the end has to be heard in the first
  // 10 ms.
  EXPECT_GT(PeakOf({sound.begin(), sound.begin() + FramesIn(0.01)}), 0.01f);
}

TEST(CueTest, RefusesWhatCannotBePlayed) {
  const Cue cues[] = {{.seconds = 0},
                      {.seconds = 1, .parts = {{"nobody", "1"}}},
                      {.seconds = 1, .parts = {{"piano", "K"}}},
                      {.seconds = 1, .sweeps = {{.from = 0}}}};
  // "piano" is the only player given, so the part for "nobody" has none.
  for (const Cue& cue : cues) EXPECT_THROW(Perform(cue, {{"piano", {}}}), std::invalid_argument);
}

}  // namespace
}  // namespace qv::studio
