/*
 * Parses short patterns and checks the timing, pitch and accents of their steps, and that
 * malformed text is refused.
 */
#include "studio/music/sound/Notation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace qv::studio {
namespace {

TEST(Notation, SharesEachBarAmongItsStepsAndHoldsNotesOverBarLines) {
  const Pattern pattern("1-.5,! | --3'- | 1.k");
  std::string read;
  for (const Step& step : pattern.Steps()) {
    read += fmt::format("{}{}@{:.3}+{:.3} ", step.IsDegree() ? WriteDegree(step.degree) : std::string(1, step.symbol),
                        step.accented ? "!" : "", step.beat, step.beats);
  }
  // Each bar lasts four beats, however many steps share it: three steps take 1.33 each. The "5,"
  // starts at beat 3 and the two dashes after the bar line stretch it to 3 beats.
  EXPECT_EQ(read, "1@0+2 5,!@3+3 3'@6+2 1@8+1.33 k@10.7+1.33 ");
  ASSERT_EQ(pattern.Bar(4).size(), 1u);
  // Bars and beats wrap around: bar 4 of three is bar 1, and beat 19 of twelve is beat 7, where 3'
  // sounds.
  EXPECT_EQ(pattern.Bar(4)[0].beat, 2);
  EXPECT_EQ((Scale{60, true}.KeyOf(pattern.At(19).degree)), 75);
  EXPECT_EQ((Scale{60, false}.KeyOf(pattern.At(5).degree)), 55);
}

TEST(Notation, RefusesWhatIsNotNotation) {
  // Among these, a dash has no note to hold at the start or after a rest, and an accent must
  // follow its note.
  for (const char* text : {"", "1234|", "1234567", "-123", "1.-3", "!1", "12?4", "1289"}) {
    EXPECT_THROW(Pattern{text}, std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace qv::studio
