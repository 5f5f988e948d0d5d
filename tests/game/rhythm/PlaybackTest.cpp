/*
 * Plays short charts in a scripted session and checks what gets judged, scored, spawned and
 * reported. A test sets modes and save fields, starts a chart built from note literals, steps to a
 * chosen second, and then presses, pauses or rewinds before the drive helpers play what is left.
 * Song, match, stats and session come from the base fixture and are shared by the steps of a test,
 * so a flag the chart depends on is set before it starts. The closing table test needs no session.
 */
#include "LanesFixture.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/rhythm/lanes/SpawnRules.h"
#include "game/services/bundles/AssetBundleManager.h"

namespace qv::Tessaline {
namespace {

using namespace NoteCode;

class PlaybackTest : public LanesFixture {
 protected:
  // Returns once the song runs again, which is the sign that the rewind is over. A failed
  // assertion here leaves only this helper, not the test that called it.
  void PauseAndRewind() {
    song->PauseSong();
    song->RollbackNote();
    ASSERT_TRUE(session.WaitUntil([this] { return !song->songPaused; }, 3));
  }

  void StartLesson(const std::vector<ChartNote>& notes, bool isFirst) {
    song->isTutorial = true;
    // The save holds the opposite of `isFirst`: `firstTap` turns true when the first lesson has
    // been played.
    CurrentSave().firstTap = !isFirst;
    for (Node* zone : match->lsTransColliderTutorials) zone->SetActive(true);
    for (Node* zone : match->lsTransRollBacks) zone->SetActive(true);
    Start(notes);
  }

  // The song also counts as paused while it runs back, so both flags are needed to tell a note
  // waiting on the line from one still on its way.
  bool ANoteComesToWait() {
    return session.WaitUntil([this] { return song->songPaused && !song->isRollback; }, 5);
  }
};

TEST_F(PlaybackTest, ARewindMissesNothingAndScoresNothingTwice) {
  match->isPVP = true;
  Start({{3, kSwipeUp, 0}, {3, kTap, 2}, {3.05f, kHold, 1, 0.5f}});
  PlayTo(3);
  Press(0);
  session.Step();
  // The bot has scored by 3 s and the rewind brings the same notes past again, so an unchanged
  // figure at the end shows that they did not count twice.
  const double botScore = stats->scoreBot;
  ASSERT_GT(botScore, 0);
  Input::CancelAll();
  PauseAndRewind();
  // A rewind takes the song back two seconds, here from 3 to 1.
  EXPECT_NEAR(song->songPosition, 1, 0.1);

  drive::PlayNotes(session);
  EXPECT_EQ(Grades(), Only(Grade::Perfect, 3));
  EXPECT_EQ(stats->missed, 0);
  EXPECT_EQ(stats->scoreBot, botScore);
}

TEST_F(PlaybackTest, AHoldThatIsRewoundFromTheFailLineCanStillBePlayed) {
  Start({{3, kHold, 1, 1}});
  // At 3.8 s the hold that was due at 3 has gone by unpressed. Two seconds back is 1.8, ahead of
  // its head, so it can be played in full.
  PlayTo(3.8f);
  PauseAndRewind();
  drive::PlayNotes(session);
  EXPECT_EQ(Grades(), Only(Grade::Perfect));
}

TEST_F(PlaybackTest, ARewindStopsAtTheStartAndIsCancelledByAPause) {
  Start({{4}});
  PlayTo(0.5f);
  PauseAndRewind();
  // Two seconds back from 0.5 would be negative, so the rewind ends at zero.
  EXPECT_NEAR(song->songPosition, 0, 0.02);

  PlayTo(3);
  song->PauseSong();
  song->RollbackNote();
  session.Wait(0.5);
  song->PauseSong();
  session.Wait(3);
  EXPECT_TRUE(song->songPaused);
  // Half a second of rewinding takes the song from 3 to 2.5, one second for each second. The three
  // seconds waited after the second pause must not move it further.
  EXPECT_NEAR(song->songPosition, 2.5, 0.05);
}

TEST_F(PlaybackTest, StoppingReturnsAHeldNoteAndEndsItsTicks) {
  int finishes = 0;
  song->onSongFinished.AddListener(Unowned([&] { ++finishes; }));
  Start({{1, kStageEndHold, 1, 2}, {4}});
  PlayTo(1);
  Press();
  session.Wait(0.2);
  song->StopSong(false);
  // The stop came 0.2 s into a hold of 2 s. This wait runs past the hold's end, so a tick still
  // alive would lift the score above 125.
  session.Wait(3);
  EXPECT_EQ(NotesInUse(), 0);
  EXPECT_EQ(stats->score, 125);
  EXPECT_EQ(finishes, 1);
}

TEST_F(PlaybackTest, OutsideGodModeAHoldAtTheFailLineEndsTheSong) {
  song->isGodMode = false;
  // The note at 9 s keeps the chart from running out, so within two seconds only the missed hold
  // can have ended the song.
  Start({{1, kHold, 1, 1}, {9}});
  session.Wait(2);
  EXPECT_FALSE(song->songHasStarted);
}

TEST_F(PlaybackTest, NotesArePlayedWithoutThePoolAndWithMovingLanes) {
  song->trackManager->useNotePool = false;
  song->trackManager->syncMode = TrackManager::SyncMode::Track;
  Start({{1}, {2, kHold, 0, 0.5f}, {3, kSwipeLeft, 2}, {4}});
  drive::PlayNotes(session, {.maxNotes = 3});
  PlayOut();
  // The first count is the fourth note, which nobody plays; the last is the three perfect ones.
  EXPECT_EQ(Grades(), (std::vector{1, 0, 0, 0, 3}));
}

TEST_F(PlaybackTest, AChartWithoutAudioBorrowsTheBundlesForOneMatch) {
  const SongItemPtr chart = MakeChart({{1}});
  // Takes the clip out of the chart and keeps it, to be lent back through the bundle manager
  // further down.
  const AudioClipPtr clip = std::exchange(chart->clip, nullptr);
  song->SetDefaultSong(chart);
  // With no clip in the chart or the manager, the song falls back to the default chart.
  EXPECT_EQ(song->defaultSong, LoadDefaultChart());

  AssetBundleManager::Instance()->songClip = clip;
  song->SetDefaultSong(chart);
  EXPECT_EQ(song->defaultSong->clip, clip);
  // Leaving the scene ends the loan. The chart and the manager both let go of the clip, so the
  // next match cannot start with this one's audio.
  Scenes::Load(kKitScene);
  session.Wait(0.2);
  EXPECT_FALSE(chart->clip);
  EXPECT_FALSE(AssetBundleManager::Instance()->songClip);
}

TEST_F(PlaybackTest, TheFirstLessonStopsEachTapOnTheLineAndThenStartsTheSong) {
  StartLesson({{1}, {3.5f, kStageEnd}}, true);
  song->SetDefaultSong(MakeChart({{2}}));
  ASSERT_TRUE(ANoteComesToWait());
  EXPECT_NEAR(song->songPosition, 1, 0.03);

  EXPECT_TRUE(drive::PlayNotes(session).isFinished);
  EXPECT_TRUE(CurrentSave().firstTap);
  // Long enough for the default song to take over, but too short for its note at 2 s, so a score
  // other than zero would be left from the lesson.
  session.Wait(0.6);
  EXPECT_EQ(song->currentSongItem, song->defaultSong);
  EXPECT_EQ(stats->score, 0);
}

TEST_F(PlaybackTest, ALessonBringsBackWhatWasNotPlayed) {
  for (const int code : {kTap, kHold, kSwipeDown}) {
    SCOPED_TRACE(code);
    StartLesson({{2, code, 1, 0.5f}}, false);
    PlayTo(0.5f);
    // A finger that came down too early is lifted while the note is on its way back.
    Press();
    ASSERT_TRUE(session.WaitUntil([this] { return song->isRollback; }, 5));
    Lift();
    ASSERT_TRUE(ANoteComesToWait());
    EXPECT_NEAR(song->songPosition, 2, 0.05);
    drive::PlayNotes(session);
    // One perfect note in all is expected on each pass, so starting a chart must also clear the
    // grades of the pass before.
    EXPECT_EQ(Grades(), Only(Grade::Perfect));
  }
}

TEST_F(PlaybackTest, AStallCannotStrandALessonsNoteOutOfReach) {
  StartLesson({{2}}, true);
  PlayTo(1.9f);
  // A single step of half a second jumps from 1.9 to about 2.4 s, so no frame falls on the note's
  // moment at 2 s. The lesson must still stop with the note where a tap is perfect.
  session.Step(0.5);
  ASSERT_TRUE(ANoteComesToWait());
  drive::Tap(session, Pad());
  EXPECT_EQ(Grades(), Only(Grade::Perfect));
}

TEST_F(PlaybackTest, ALessonsRewindThatReachesTheStartPlaysOn) {
  StartLesson({{4}}, false);
  PlayTo(0.5f);
  song->PauseSong();
  song->RollbackTutorialNote();
  // No note is waiting at the start of the song, so the lesson has to resume by itself.
  ASSERT_TRUE(session.WaitUntil([this] { return !song->songPaused; }, 1));
  EXPECT_NEAR(song->songPosition, 0, 0.02);
}

TEST_F(PlaybackTest, WithoutADefaultChartNothingStarts) {
  song->ResumeSong();
  session.Wait(0.1);
  EXPECT_FALSE(song->songHasStarted);
}

TEST_F(PlaybackTest, SwipesAreTapsBeforeTheirGuideUnlessThereIsNone) {
  CurrentSave().countPlayGame = 0;
  NoteAction spawned{};
  song->trackManager->onNoteInit.AddListener(Unowned([&](Note* note) { spawned = note->action; }));
  // The same swipe code spawns as a tap with two guides in the config and as a swipe with one.
  for (const auto& [guides, action] : {std::pair(2, NoteAction::Tap), {1, NoteAction::Swipe}}) {
    RemoteConfigManager::configNewGuideData.guideDatas.resize(guides);
    Start({{1, kSwipeUp}});
    EXPECT_EQ(spawned, action) << guides;
  }
}

TEST_F(PlaybackTest, APaletteOfOneThemeCanBeDrawnFromAgain) {
  song->GetNoteColors();
  song->lsNoteColors.resize(1);
  EXPECT_EQ(song->GetRandomNodeColor().id, song->lsNoteColors[0].id);
}

TEST_F(PlaybackTest, ABoostAddsToItsGradesForItsShareOfTheNotes) {
  song->comboSystem->data.percentBonus = 10;
  Start({{1}, {1.5f}, {2}, {2.5f}});
  Notify(ObserverNameEvent::COMBO_BOOST, ComboBoostData{{Grade::Great, Grade::Perfect}, {20, 50}, 75});
  drive::PlayNotes(session, {.maxNotes = 1});
  drive::PlayNotes(session, {.secondsLate = 0.15, .maxNotes = 1});
  drive::PlayNotes(session);
  // The boost covers 75 percent of four notes, so the first three. Perfect gains 50 percent, 125
  // to 187.5; the late second note has a grade the boost does not list and stays at 50; the fourth
  // is past the share and stays at 125. That makes 550, and the combo bonus of 10 percent brings
  // it to 605.
  EXPECT_NEAR(stats->score, (125 * 1.5 + 50 + 125 * 1.5 + 125) * 1.1, 1e-6);
  EXPECT_EQ(stats->maxCombo, 3);
}

TEST_F(PlaybackTest, APlayKeepsSomeOfItsCoinNotesAndPaysForThemAtOnce) {
  RemoteConfigManager::configCoin.pve.coinRandomNote = true;
  const SongItemPtr chart = MakeChart({{1, kCoin}, {2, kCoin}, {3, kCoin}});
  chart->lsBeatIndexCoinNotes = {2, 4, 6};
  chart->randomRangeCoin = {2, 3};
  const int coins = CurrentSave().Coin;
  song->PlaySongSelected(chart);
  drive::PlayNotes(session);
  // The range from 2 to 3 leaves out its upper end, so two coin notes are kept whichever they are.
  // The figure is read from the saved file, not from memory.
  session.Run("expect disk Coin " + std::to_string(coins + 2));
}

TEST_F(PlaybackTest, StagesAreAnnouncedAndSpeedTheLanesUp) {
  std::vector<std::string> stages;
  Observer::Instance()->AddObserver(ObserverNameEvent::UPDATE_STAGE_GAMEPLAY,
                                    Unowned([&](std::string text) { stages.push_back(std::move(text)); }));
  Start({{1, kStageEnd}, {2, kStageEnd}, {3, kStageEndVariant}, {4, kStageEnd}, {5, kStageEnd}});
  // A value of its own for the last stage, so that the beat size at the end shows that this entry
  // was used.
  song->currentSongItem->lsSongSpeedByStages.back() = 3;
  drive::PlayNotes(session, {.maxNotes = 2});
  PlayOut();
  EXPECT_EQ(stages,
            (std::vector<std::string>{"Intro stage", "Stage 2", "Stage 3", "Stage 4", "Final stage", "Completed"}));
  EXPECT_EQ(song->trackManager->beatSize, 3);
  session.Run("expect event complete_stage_4\n expect no event complete_stage_5");
}

TEST(SpawnRulesTest, CodesAreReplacedInOrder) {
  // A variant is first reduced to its plain code, then swipes may become taps, and fever comes
  // last. So a left swipe with both rules on goes from swipe to tap to coin, while holds and stage
  // ends pass through fever unchanged.
  const struct {
    int code;
    SpawnRules rules;
    int spawned;
  } kCases[] = {
      {kSwipeUpSecondVariant, {}, kSwipeUp},
      {kSwipeUpSecondVariant, {.replacesSwipes = true}, kTap},
      {kCoin, {}, kTap},
      {kCoin, {.keepsCoin = true}, kCoin},
      {kTapVariant, {.isFever = true}, kCoin},
      {kSwipeLeft, {.replacesSwipes = true, .isFever = true}, kCoin},
      {kHold, {.isFever = true}, kHold},
      {kStageEndVariant, {.isFever = true}, kStageEnd},
  };
  for (const auto& [code, rules, spawned] : kCases) EXPECT_EQ(SpawnedCode(code, rules), spawned) << code;
}

}  // namespace
}  // namespace qv::Tessaline
