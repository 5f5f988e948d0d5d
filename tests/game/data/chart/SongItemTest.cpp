/*
 * Tests the chart data of a song: importing notes from several JSON forms, handing them out for a
 * play, mapping them to lanes and templates, and finding onsets in audio. Most cases build a small
 * chart by hand, run one step and compare whole notes. A note lists its name and code, then start
 * and length in seconds, then the same two in beats.
 */
#include "game/data/chart/SongItem.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/chart/NoteLists.h"
#include "game/data/chart/SequenceGeneratorBase.h"
#include "game/data/chart/onsets/AudioAnalysis.h"

namespace qv::Tessaline {
namespace {

using enum NoteName;

// Yields whatever the test puts into `sequence`. An empty optional stands for a generator that has
// nothing to offer.
struct FixedGenerator : SequenceGeneratorBase {
  std::optional<std::vector<MidiNote>> OnGenerateSequence(const SongItem*) override { return sequence; }
  std::optional<std::vector<MidiNote>> sequence;
};

TEST(SongItem, APlayGetsFreshNotesUnlessAnActiveGeneratorYieldsSome) {
  const auto generator = std::make_shared<FixedGenerator>();
  // `created` is a mark of a past play, and the notes handed out must come without it.
  // `useGenerator` alone does not bring in the generator: `runtimeGenerate` has to be on as well.
  SongItem chart{.generator = generator, .notes = {{.noteName = E, .created = true}}, .useGenerator = true};
  const std::vector<MidiNote> fresh{{.noteName = E}};
  generator->sequence = {{.noteName = D}};
  EXPECT_EQ(chart.GetNotes(), fresh);
  chart.runtimeGenerate = true;
  EXPECT_EQ(chart.GetNotes(), generator->sequence);
  // With both flags on but nothing generated, the chart's own notes serve again.
  generator->sequence.reset();
  EXPECT_EQ(chart.GetNotes(), fresh);
}

TEST(SongItem, ImportsTicksAsTapsHoldsSwipesAndStageEnds) {
  SongJsonData data;
  ASSERT_TRUE(FromJson(R"({"Song": {"bpm": 120}, "notes": [
      {"stageID": 1, "column": 1, "tickStart": 10, "tickEnd": 10, "arrowDirection": null},
      {"stageID": 1, "column": 2, "tickStart": 30, "tickEnd": 90},
      {"stageID": 1, "column": 3, "tickStart": 120, "arrowDirection": 3},
      {"stageID": 1, "column": 9, "tickStart": 150, "arrowDirection": 1},
      {"stageID": 2, "column": 2, "tickStart": 180, "tickEnd": 210}]})",
                       data));
  // At 60 bpm seconds and beats agree, and 30 ticks make one of each: tick 10 gives 1/3 s and,
  // rounded to two places, beat 0.33.
  SongItem chart{.bpm = 60};
  chart.LoadNotesFromSongJson(data);
  // The code is 4 for the tap, 5 for the hold and 8 for the swipe with direction 3, while the last
  // notes of the two stages get 10 and 11. The hold from tick 30 to 90 lasts 2 s and is stored as
  // 2.5. Column 9 has no name of its own and becomes C.
  const std::vector<MidiNote> expected{{C, 4, 1 / 3.0f, 1, 0.33f, 1},
                                       {D, 5, 1, 2.5, 1, 2.5},
                                       {E, 8, 4, 1, 4, 1},
                                       {C, 10, 5, 1, 5, 1},
                                       {D, 11, 6, 2, 6, 2}};
  EXPECT_EQ(ToJson(chart.notes), ToJson(expected));
  EXPECT_EQ(chart.GetNoteNames(), (std::vector{C, D, E}));
}

TEST(SongItem, ImportsASimpleListAndRetimesARecordingOfIt) {
  SongItem chart;
  chart.LoadNotesFromSimpleSongJson(*SimpleSongJsonData::FromJson(R"({"bpm":120,"notes":[{"column":3,"time":1.5}]})"));
  // At 120 bpm a beat takes half a second, so 1.5 s is beat 3 and a length of 1 s is 2 beats.
  EXPECT_EQ(chart.notes, (std::vector<MidiNote>{{E, 4, 1.5, 1, 3, 2}}));

  std::optional<LiteSongItem> recording = LiteSongItem::FromJson(ToJson(LiteSongItem("take", chart)));
  ASSERT_TRUE(recording);
  // Retiming keeps the beats and works out the seconds anew: beat 3 at 60 bpm moves from 1.5 s to
  // 3 s, and the length grows from 1 s to 2 s.
  recording->RecalculateBpmTo(60);
  chart.LoadNotesFrom(*recording);
  EXPECT_EQ(chart.notes, (std::vector<MidiNote>{{E, 4, 3, 2, 3, 2}}));
  for (const char* other : {"", "[1]", R"({"Coin": 5})"}) EXPECT_FALSE(LiteSongItem::FromJson(other)) << other;

  // Without a tempo there are no beats to work out, so they stay 0 while the time in seconds is
  // kept.
  chart.LoadNotesFromSimpleSongJson({.bpm = 0, .notes = {{.time = 2}}});
  EXPECT_EQ(chart.notes, (std::vector<MidiNote>{{C, 4, 2, 1, 0, 0}}));
}

TEST(SongItem, RoundsToQuarterBeatsWithHalvesToEven) {
  // In quarters, 0.375 is 1.5 and goes to the even 2, giving 0.5; 0.125 is 0.5 and goes to the
  // even 0; 1.3 is 5.2 and goes to 5, giving 1.25.
  for (const auto [value, rounded] : {std::pair{0.375f, 0.5f}, {0.125f, 0.0f}, {1.3f, 1.25f}}) {
    EXPECT_EQ(SongItem::RoundToNearestBeat(value), rounded);
  }
}

TEST(NoteMappings, MatchByNameAndShiftedCodeAndFallBackToTheFirstTemplate) {
  MidiTrackMapping lanes;
  EXPECT_TRUE(lanes.CompareMidiMapping({D, 5}, {D, 5}));
  EXPECT_FALSE(lanes.CompareMidiMapping({D, 4}, {D, 5}));
  // With the root at 3 the first code is shifted up by one, so 4 now meets 5.
  lanes.referenceRootOctave = 3;
  EXPECT_TRUE(lanes.CompareMidiMapping({D, 4}, {D, 5}));
  // The code no longer counts, but the name still has to match.
  lanes.ignoreOctave = true;
  EXPECT_TRUE(lanes.CompareMidiMapping({D, 0}, {D, 9}));
  EXPECT_FALSE(lanes.CompareMidiMapping({C, 0}, {D, 9}));

  // Since names are ignored, E finds the entries made for C. Code 5 leads to type 1, "Hold". Type
  // 2 has no usable template, type 7 lies past the end of the list and code 12 has no entry, so
  // these three get the first template.
  NotePrefabMapping templates{
      .ignoreName = true, .notesPrefab = {{"Tap"}, {"Hold"}, {""}}, .mapping = {{1, C, 5}, {2, C, 6}, {7, C, 7}}};
  for (const auto& [code, type, prefab] : {std::tuple{5, 1, "Hold"}, {6, 2, "Tap"}, {7, 7, "Tap"}, {12, 0, "Tap"}}) {
    EXPECT_EQ(templates.GetNoteType({E, code}), type);
    EXPECT_EQ(templates.GetNotePrefab({E, code}), prefab);
  }
  // Ignoring the code brings the name back into play, even with `ignoreName` on: E meets no entry
  // and gets type 0, while C takes the first entry whatever its code.
  templates.ignoreOctave = true;
  EXPECT_EQ(templates.GetNoteType({E, 5}), 0);
  EXPECT_EQ(templates.GetNoteType({C, 12}), 1);
}

TEST(ChartLibrary, WhatCannotBePlayedReadsAsMissing) {
  EXPECT_TRUE(ParseChart("song", R"({"bpm": 120})"));
  // A tempo alone is enough for a chart, but a speed of 0 or notes that are not a list spoil the
  // whole of it.
  for (const char* json : {"", "[]", "{}", R"({"bpm": 120, "songSpeed": 0})", R"({"bpm": 120, "notes": 7})"}) {
    EXPECT_FALSE(ParseChart("song", json)) << json;
  }
  EXPECT_FALSE(LoadChart(ChartPath(999, "../../Nothing")));
  EXPECT_FALSE(LoadSongJson("Nothing"));
}

TEST(Onsets, AreFoundWhereASoundBeginsInAnyOfTheChannels) {
  constexpr int kWindow = AudioAnalysis::kWindow;
  constexpr int kWindows = 40;
  for (const int channels : {1, 2, 3, 6}) {
    // The beeps sound in the last channel alone; the others stay silent.
    std::vector<float> samples(static_cast<size_t>(kWindows * kWindow * channels));
    for (const int window : {7, 25}) {
      // Samples are interleaved, so frame f has its last channel at (f + 1) * channels - 1: with
      // two channels, frame 0 writes to index 1.
      for (int i = 0; i < kWindow; ++i) samples[((window * kWindow) + i + 1) * channels - 1] = std::sin(i * 0.3f) / 2;
    }
    const std::vector<float> onsets =
        SongItem{.clip = AudioClip::FromSamples("beeps", samples, channels, 44100)}.GenerateOnset();
    ASSERT_EQ(onsets.size(), size_t{kWindows}) << channels << " channels";
    for (int window = 0; window < kWindows; ++window) {
      // A beep fills exactly one window. Its start must be reported, but neither its end nor the
      // silence around it.
      EXPECT_EQ(onsets[window] > 0, window == 7 || window == 25) << channels << " channels, window " << window;
    }
  }
}

TEST(Onsets, TheTransformPacksItsSpectrumAndGoesBack) {
  PackedFFT fft;
  std::vector<double> data{1, 2, 4, 8};
  // The spectrum is halved here and packed as the sum, the alternating sum, then the real and
  // imaginary part of the next bin: 15 / 2 = 7.5 and (1 - 2 + 4 - 8) / 2 = -2.5. The second row
  // transforms the same buffer back, and its expected values were copied before the first
  // transform changed them.
  for (const auto& [forward, expected] : {std::pair{true, std::vector{7.5, -2.5, -1.5, -3.0}}, {false, data}}) {
    ASSERT_TRUE(fft.RealFFT(data, forward));
    for (size_t i = 0; i < data.size(); ++i) EXPECT_NEAR(data[i], expected[i], 1e-9);
  }
  // A length that is not a power of two is refused.
  data.resize(6);
  EXPECT_FALSE(fft.RealFFT(data, true));
}

}  // namespace
}  // namespace qv::Tessaline
