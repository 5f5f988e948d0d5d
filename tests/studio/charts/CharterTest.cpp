/*
 * Charts one written song and checks the result against the arrangement it came from. The fixture
 * reads the sources, arranges the song and charts it anew for each test, so a test can compare
 * chart notes with melody notes by beat. The rule checker is tested from both sides: the untouched
 * chart must have no faults, and each deliberate damage must bring up its own.
 */
#include "studio/charts/Charter.h"

#include <gmock/gmock.h>

#include "engine/core/Lists.h"
#include "studio/charts/ChartRules.h"
#include "studio/charts/SongCharts.h"
#include "studio/music/SongSources.h"

namespace qv::studio {
namespace {

using namespace Tessaline;

class CharterTest : public testing::Test {
 protected:
  static SongEntry Entry() {
    const Path songs = Path(QUAVELO_SOURCE_DIR) / "content/songs";
    const Genre pop = ReadGenre(songs / "genres/pop.json");
    return {{.id = 7}, {7, 100, "Happy", pop, ReadLeadSheet(songs / "written/501.json", pop), 3}, 2};
  }

  // These three must stay in this order, because each is initialised from the ones before it.
  SongEntry entry = Entry();
  Arrangement song = entry.recipe.Arrange();
  SongItem chart = ChartSong(entry, song, false);
};

TEST_F(CharterTest, TheHookFollowsItsContourAndKeepsItsLanesWhenItReturns) {
  const auto lanesFrom = [&](double start) {
    std::string lanes;
    for (const double beat : {1.0, 2.0, 2.5, 3.5}) {
      // Beats are compared exactly, which works because halves have an exact binary form. A beat
      // without a note adds "?", so the failure shows which one is absent.
      const MidiNote* note = FindBy(chart.notes, &MidiNote::beatIndex, start + beat);
      lanes += note ? std::to_string(LaneOf(*note)) : "?";
    }
    return lanes;
  };
  // 1' 1' 2' 3', in a phrase that goes down to 5.
  for (const Section section : {Section::Chorus, Section::LastChorus}) {
    EXPECT_EQ(lanesFrom(song.StartOf(section)), "1122");
    EXPECT_EQ(lanesFrom(song.StartOf(section) + 16), "1122");
  }
}

TEST_F(CharterTest, AHoldLastsOnlyWhileItsNoteSounds) {
  const std::vector<int> stages = StagesOf(chart);
  int holds = 0;
  for (int i = 0; i < Count(chart.notes); ++i) {
    if (chart.notes[i].noteOctave != NoteCode::kHold) continue;
    const ScoreNote* heard = FindBy(song.Melody(), &ScoreNote::beat, chart.notes[i].beatIndex);
    ASSERT_TRUE(heard);
    // A hold is timed at the speed of its own stage, so the stage list has to run parallel to the
    // notes.
    EXPECT_LE(HeldSeconds(chart.notes[i], stages[i]), song.score.SecondsAt(heard->beats));
    ++holds;
  }
  // Keeps the loop from passing merely because the chart has hardly any holds.
  EXPECT_GT(holds, 2);
}

TEST(Cues, AHoldScoresTheTicksThatSoundAtItsStagesSpeed) {
  const Cue hold{8, 1, NoteCode::kHold, 13};
  const Cue end{4, 1, NoteCode::kStageEnd};
  // 1.625 s are three beats and a quarter; four stages later the same hold is over in 1.354 s.
  EXPECT_EQ(ChartOf(std::vector{hold}, 120).beatToScore, 1.75);
  EXPECT_EQ(ChartOf(std::vector{end, end, end, end, hold}, 120).beatToScore, 5.5);
  // Lengths count quarter beats, 0.125 s each at 120 bpm. Nine last 1.125 s and fit into 1.2 s,
  // where ten would last 1.25 s. Eight would last exactly 1.0 s, yet the answer is 7, so a hold
  // must end before the limit and not on it.
  EXPECT_EQ(HoldBeatsFor(1.2, 0, 120), 9);
  EXPECT_EQ(HoldBeatsFor(1.0, 0, 120), 7);
}

TEST_F(CharterTest, TheRulesCatchWhatWouldSpoilAMatch) {
  using Spoil = void (*)(SongItem&);
  // Static, so that the lambdas below can use it without a capture; with one they would not
  // convert to the plain function pointer Spoil.
  static const auto hold = [](SongItem& c) { return FindBy(c.notes, &MidiNote::noteOctave, NoteCode::kHold); };
  const std::pair<Spoil, const char*> kFaults[] = {
      {[](SongItem& c) { c.notes[2] = c.notes[1]; }, "crowds its lane"},
      {[](SongItem& c) {
         // The same beat twice in one lane crowds that lane; moved to two different lanes, the
         // pair instead asks for another finger.
         c.notes[2] = c.notes[1];
         c.notes[1].noteName = NoteName::C;
         c.notes[2].noteName = NoteName::E;
       },
       "another finger"},
      {[](SongItem& c) { hold(c)->beatLengthIndex += 24; }, "another finger"},
      {[](SongItem& c) { hold(c)->beatLengthIndex += 0.25f; }, "less 0.25"},
      {[](SongItem& c) { c.notes[1].noteName = NoteName::F; }, "no lane"},
      {[](SongItem& c) { c.notes[1].noteOctave = NoteCode::kStageEnd; }, "five stages"},
      {[](SongItem& c) { c.lsBeatIndexCoinNotes[0] += 0.001f; }, "coin notes"},
      {[](SongItem& c) { c.songID = 501; }, "before holds are taught"},
      {[](SongItem& c) { c.songID = 1001; }, "too early"},
      {[](SongItem& c) { c.notes.pop_back(); }, "totalBeat"},
  };
  EXPECT_THAT(FaultsOfChart(chart, song.score.seconds), testing::IsEmpty());
  EXPECT_THAT(FaultsOfChart(chart, song.score.seconds + 1), testing::SizeIs(1));
  for (const auto& [spoil, fault] : kFaults) {
    // Each fault is applied to a new copy so that they don't add up. One change may break several
    // rules, hence the check that the expected fault is among those found.
    SongItem spoilt = chart;
    spoil(spoilt);
    EXPECT_THAT(FaultsOfChart(spoilt, song.score.seconds), testing::Contains(testing::HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace qv::studio
