/*
 * Covers the tools that make charts: generating notes from audio, recording and saving takes, the
 * cost of a crowded lane, and the prompt that starts a song. The generator and analysis tests use
 * synthetic clips in memory. The others open the ChartEditor scene by script first, because the
 * recorder they reach through a static pointer belongs to that scene. At the 120 beats a minute
 * used throughout, a beat is twice its time in seconds.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Work.h"
#include "game/data/chart/NoteLists.h"
#include "game/data/chart/onsets/AudioAnalysis.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/rhythm/editor/RecorderLists.h"
#include "game/rhythm/editor/SequenceGenerator.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "platform/files/FileStore.h"

namespace qv::Tessaline {
namespace {

using testing::ElementsAre;

constexpr int kRate = 44100;

/// Eight seconds at 120 beats a minute, silent but for a click at each of the times.
SongItem Clicks(const std::vector<float>& times) {
  std::vector<float> samples(8 * kRate);
  for (const float time : times) {
    // A click lasts 300 samples, about 7 ms, so a time has to lie at least that far before the end
    // of the eight seconds.
    for (int i = 0; i < 300; ++i) samples[static_cast<int>(time * kRate) + i] = std::sin(static_cast<float>(i)) / 2;
  }
  SongItem chart{.clip = AudioClip::FromSamples("clicks", samples, 1, kRate), .bpm = 120};
  // The order counts: the onsets are worked out from the clip, and the peak is then taken from the
  // onsets.
  chart.onsetData = chart.GenerateOnset();
  chart.onsetMax = std::ranges::max(chart.onsetData);
  return chart;
}

TEST(SequenceGenerator, PutsNotesOnTheClicksAndNoneInSilence) {
  struct Case {
    std::vector<float> clicks;
    float closeBeatDistance;
    bool allowHalfStep;
    std::vector<float> beats;
  };
  // Clicks at 1, 2.25 and 5 s fall on beats 2, 4.5 and 10. Without half steps beat 4.5 is dropped,
  // not rounded. In the third case 1.25 s is beat 2.5, closer than one beat to the note at 2, so
  // it is dropped too.
  const Case cases[] = {{{1, 2.25f, 5}, 0, true, {2, 4.5f, 10}},
                        {{1, 2.25f, 5}, 0, false, {2, 10}},
                        {{1, 1.25f, 5}, 1, true, {2, 10}},
                        {{}, 0, true, {}}};
  for (const Case& c : cases) {
    SequenceGenerator generator;
    generator.algorithm = SequenceGenerator::Algorithm::OnsetRandom;
    generator.usePercentage = true;
    generator.onsetMaxThresholdPercentage = 1;
    generator.allowHalfStep = c.allowHalfStep;
    generator.SetCloseBeatDistance(c.closeBeatDistance);
    const SongItem chart = Clicks(c.clicks);
    const std::vector<MidiNote> notes = generator.OnGenerateSequence(&chart).value();
    std::vector<float> beats;
    for (const MidiNote& note : notes) beats.push_back(note.beatIndex);
    EXPECT_EQ(beats, c.beats);
  }
}

TEST(AudioAnalysis, SilenceStaysZeroHoweverItIsNormalised) {
  // The peak of silence is zero, and dividing by it would give NaN, which does not equal zero and
  // would fail the match.
  for (const int type : {0, 1}) {
    AudioAnalysis analysis(Clicks({}).clip);
    analysis.DetectOnsets(1);
    analysis.NormalizeOnsets(type);
    EXPECT_THAT(analysis.GetOnsets(), testing::Each(0.f)) << type;
  }
}

TEST(SequenceGenerator, ASeedFixesARandomChart) {
  const SongItem chart = Clicks({});
  SequenceGenerator generator;
  // A silent clip will do, as the default algorithm places notes here without any click. Two runs
  // differ while the generator reseeds and agree once it does not.
  EXPECT_NE(generator.OnGenerateSequence(&chart), generator.OnGenerateSequence(&chart));
  generator.reseed = false;
  EXPECT_EQ(generator.OnGenerateSequence(&chart), generator.OnGenerateSequence(&chart));
  EXPECT_EQ(generator.OnGenerateSequence(nullptr), std::nullopt);
}

TEST(NoteRecorder, SavesQuantisedNotesInsideItsFolderWhateverTheChartIsCalled) {
  drive::Session session;
  session.Run("options --scene ChartEditor\n until text \"Record >\"");
  NoteRecorder& recorder = *NoteRecorder::INSTANCE;
  // A copy, so that the new name and tempo do not alter the chart the scene has loaded.
  const auto chart = std::make_shared<SongItem>(*recorder.recordingTarget);
  chart->name = "../up";
  chart->bpm = 120;
  recorder.SetRecordingTarget(chart);
  session.Run("tap \"Play\"\n wait 4");
  recorder.RecordNote({2, NoteAction::Swipe, Note::SwipeDirection::Right, 1.1f, 0.4f});
  session.Run("tap \"Save\"");

  FileStore& files = Platform::Get().Files();
  // The slash in the name is replaced and an underscore put in front, so the result is one folder
  // below NoteRecordings and not a step up.
  const std::string folder = "NoteRecordings/_.._up/";
  ASSERT_EQ(files.List(folder).size(), 1u);
  // 1.1 s is beat 2.2, which snaps to 2.25, or 1.125 s. The length of 0.4 s is 0.8 of a beat and
  // is saved as one whole beat, 0.5 s.
  EXPECT_THAT(LiteSongItem::FromJson(*files.Read(folder + files.List(folder)[0]))->notes,
              ElementsAre(MidiNote{NoteName::E, NoteCode::kSwipeRight, 1.125f, 0.5f, 2.25f, 1}));

  // The file is written without the recorder's knowledge, so the list has to be refreshed to show
  // it. Choosing a take without notes must leave the recorder in its mode.
  files.Replace(folder + "junk.json", "{}");
  Scenes::Find<NoteRecorderStorage>()->RefreshUI();
  session.Run("tap \"Takes\"\n tap \"junk\"");
  EXPECT_EQ(recorder.mode, NoteRecorder::Mode::Recording);
}

/// The work of the lists that the lanes and the engine keep, for each note of a chart of 2,000 that comes on the lanes
/// in the editor, with `together` notes due at each moment, all in one lane, and the player's taps as they come.
double WorkForEachNote(int together) {
  constexpr int kNotes = 2000;
  constexpr double kSeconds = 60;
  drive::Session session;
  session.Run("options --scene ChartEditor\n until text \"Record >\"");
  CurrentSave().isAutoPlay = true;
  NoteRecorder& recorder = *NoteRecorder::INSTANCE;
  LiteSongItem chart;
  chart.bpm = 120;
  for (int note = 0; note < kNotes; ++note) {
    // The integer division gives each group one beat: with 50 together, notes 0 to 49 share beat 4
    // and the next 50 share beat 5.
    const float beat = 4 + static_cast<float>(note / together);
    chart.notes.push_back({.noteName = SongItem::noteNameMapping[0],
                           .time = BeatsToSeconds(beat, chart.bpm),
                           .noteLength = BeatsToSeconds(1, chart.bpm),
                           .beatIndex = beat,
                           .beatLengthIndex = 1});
  }
  recorder.SetPreview(chart, "crowd");
  session.Run("tap \"Play\"");
  const TrackManager& lanes = *recorder.targetSongManager->trackManager;
  const int countBefore = lanes.count;
  // Taken after the song has started, like the note count, so that loading the scene and the chart
  // is left out of the average.
  const std::uint64_t before = Work::Done();
  session.Run(fmt::format("wait {}", kSeconds));
  // Sixty seconds are 120 beats, so even two notes a beat bring more than 200. The check also
  // keeps the division below away from zero.
  EXPECT_GT(lanes.count - countBefore, 200) << together;
  return static_cast<double>(Work::Done() - before) / (lanes.count - countBefore);
}

TEST(ChartEditor, ManyNotesAtOneMomentCostNoMoreEachThanFew) {
  const double few = WorkForEachNote(2);
  const double many = WorkForEachNote(50);
  // Steps are counted, not time, so the speed of the machine has no say. If the cost of a note
  // grew with its neighbours, 25 times as many would go far beyond the factor of two.
  EXPECT_LT(many, few * 2) << few << " steps a note for 2 at a time, " << many << " for 50";
}

TEST(TapToStart, EachShowingCountsOnlyItsOwnTouches) {
  drive::Session session;
  // The raw string has a delimiter of its own because the bracket and quote after "generated"
  // would end a plain one.
  session.Run(R"drive(options --scene ChartEditor
                 until text "Record >"
                 tap "Songs"
                 tap "1001. Sugar Comet (generated)"
                 until screen UITapToStart
                 wait 1
                 key down space)drive");
  Screens()->HideUI(UIIndex::UITapToStart);
  session.Run("until no screen UITapToStart 1");
  Screens()->ShowUI(UIIndex::UITapToStart);
  // The held key was pressed before this showing, so one more touch is not two.
  session.Run(R"(wait 1
                 tap node "RightThumb"
                 wait 1
                 expect screen UITapToStart
                 key up space
                 key down space
                 tap node "RightThumb"
                 until no screen UITapToStart 1)");
}

}  // namespace
}  // namespace qv::Tessaline
