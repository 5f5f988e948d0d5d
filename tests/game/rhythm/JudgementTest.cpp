#include "LanesFixture.h"
#include "engine/core/Enum.h"
#include "game/rhythm/judgement/InputHandlers.h"
#include "game/rhythm/judgement/Swipes.h"

namespace qv::Tessaline {
namespace {

using namespace NoteCode;
using JudgementTest = LanesFixture;

TEST_F(JudgementTest, ATouchIsGradedByItsTimingAtAnyFrameRate) {
  struct Window {
    double fromMs, toMs;
    Grade grade;
    /// The touch finds no note, which then passes and breaks the combo.
    bool isOutOfReach = false;
  };
  constexpr Window kWindows[] = {
      {-400, -250, Grade::Miss, true}, {-250, -200, Grade::Miss},     {-200, -175, Grade::Bad},
      {-175, -125, Grade::Cool},       {-125, -75, Grade::Great},     {-75, 75, Grade::Perfect},
      {75, 125, Grade::Great},         {125, 175, Grade::Cool},       {175, 200, Grade::Bad},
      {200, 225, Grade::Miss},         {225, 400, Grade::Miss, true},
  };
  for (const int fps : {30, 60, 144}) {
    session.options.fps = fps;
    for (const Window& window : kWindows) {
      for (const double ms : {window.fromMs + 2, window.toMs - 2}) {
        SCOPED_TRACE(testing::Message() << ms << " ms at " << fps);
        // The note is placed so that one of the regular frames falls on the touch's moment.
        const double touchTime = 1.0;
        Start({{static_cast<float>(touchTime - ms / 1000)}});
        PlayTo(static_cast<float>(touchTime - 1.5 / fps));
        drive::Tap(session, Pad());
        PlayTo(2);
        EXPECT_EQ(Grades(), Only(window.grade));
        EXPECT_EQ(stats->missed, window.isOutOfReach);
        EXPECT_EQ(stats->combo, AddsToCombo(window.grade));
      }
    }
  }
}

/// The same finger or key coming up at the start of the next frame.
InputEvent LetGo(InputEvent press) {
  press.type = press.type == InputEvent::Type::KeyDown ? InputEvent::Type::KeyUp : InputEvent::Type::PointerUp;
  press.time.reset();
  return press;
}

/// Presses that fall between frames, each stamped with its own moment as the window stamps them, are graded, logged and
/// scored the same at any frame rate and across a frame that stalls over two of them.
TEST_F(JudgementTest, APressIsGradedAtItsOwnMomentWhateverTheFrames) {
  struct Hit {
    ChartNote note;
    double ms;
    bool byKey;
    Grade grade;
    /// A hold is let go this long after its press, just after its second tick fell due.
    double heldFor = 0;
  };
  constexpr float kSwipeLength = 100;
  const Hit kHits[] = {
      {{1.0f, kTap, 1}, 3, false, Grade::Perfect},
      {{1.4f, kTap, 0}, -71, false, Grade::Perfect},
      // A chord, one of its notes by key.
      {{1.4f, kTap, 2}, 79, true, Grade::Great},
      {{1.9f, kTap, 1}, 121, false, Grade::Great},
      // Swiped up as it is let go; by the end of the stall it has left every zone.
      {{1.88f, kSwipeUp, 2}, 100, false, Grade::Perfect},
      {{2.3f, kTap, 0}, -172, true, Grade::Cool},
      {{2.6f, kHold, 2, 0.5f}, 196, false, Grade::Bad},
      // By the next frame at a low rate, the note has left the hit area.
      {{3.4f, kTap, 1}, 212, false, Grade::Miss},
      {{3.7f, kHold, 0, 2}, -20, true, Grade::Perfect, 1.004},
  };
  const struct {
    const char* name;
    int fps;
    /// One frame lasts this long once the song reaches 1.85 s, over the presses on the notes at 1.88, 1.9 and 2.3 s.
    double stall = 0;
  } kRuns[] = {{"30 fps", 30}, {"60 fps", 60}, {"144 fps", 144}, {"a stalled frame", 60, 0.3}};

  std::vector<ChartNote> notes;
  std::vector<int> expectedGrades(5);
  std::vector<std::string> expectedLines;
  for (const Hit& hit : kHits) {
    notes.push_back(hit.note);
    ++expectedGrades[static_cast<int>(hit.grade)];
    expectedLines.push_back(fmt::format("Judged lane {} note {:.4f} at {:.4f} {}", hit.note.lane, hit.note.time,
                                        hit.note.time + hit.ms / 1000, EnumName(hit.grade)));
  }
  std::ranges::sort(expectedLines);

  std::optional<double> firstScore;
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.name);
    session.options.fps = run.fps;
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) {
      if (line.starts_with("Judged")) lines.emplace_back(line);
    });
    const KeyboardInputHandler& keyboard = *song->GetNode()->GetInChildren<KeyboardInputHandler>();
    Start(notes);
    // Each press, and each hold's release, at its moment of the song.
    struct Timed {
      double moment;
      InputEvent event;
      /// A tap is let go in the next frame, this far from where it came down.
      std::optional<Vec2> liftShift;
    };
    std::vector<Timed> pending;
    for (int i = 0; i < std::ssize(kHits); ++i) {
      const Hit& hit = kHits[i];
      const double moment = hit.note.time + hit.ms / 1000;
      InputEvent press{.type = InputEvent::Type::PointerDown, .pointer = i, .position = Pad(hit.note.lane)};
      if (hit.byKey) press = {.type = InputEvent::Type::KeyDown, .key = keyboard.LaneKey(hit.note.lane)};
      const Vec2 swipe = IsSwipe(hit.note.code) ? Vec2(0, kSwipeLength) : Vec2(0);
      pending.push_back({moment, press, hit.heldFor > 0 ? std::nullopt : std::optional(swipe)});
      if (hit.heldFor > 0) pending.push_back({moment + hit.heldFor, LetGo(press), std::nullopt});
    }
    bool hasStalled = run.stall == 0;
    while (song->songHasStarted) {
      double frame = session.FrameSeconds();
      if (!hasStalled && song->songPosition >= 1.85f) frame = run.stall, hasStalled = true;
      std::vector<InputEvent> lifts;
      std::erase_if(pending, [&](Timed& timed) {
        if (timed.moment > song->songPosition + frame) return false;
        timed.event.time = Time::RealNow() + timed.moment - song->songPosition;
        Input::Push(timed.event);
        if (!timed.liftShift) return true;
        lifts.push_back(LetGo(timed.event));
        lifts.back().position += *timed.liftShift;
        return true;
      });
      session.Step(frame);
      for (const InputEvent& lift : lifts) Input::Push(lift);
    }
    std::ranges::sort(lines);
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(Grades(), expectedGrades);
    EXPECT_EQ(stats->missed, 0);
    if (!firstScore) firstScore = stats->score;
    EXPECT_EQ(stats->score, *firstScore);
  }
}

/// A swipe by keys is the lane's key with an arrow, pressed on the beat. A slow frame can take in all four of its keys
/// at once, or read them only after the note has passed.
TEST_F(JudgementTest, ASwipeByKeysCountsHoweverTheFramesFallOverItsKeys) {
  const struct {
    const char* name;
    bool isInOneFrame;
    double stall;
  } kCases[] = {{"down, then up in the next frame", false, 0},
                {"down and up in one frame", true, 0},
                {"read after a stalled frame", false, 0.3}};
  for (const auto& [name, isInOneFrame, stall] : kCases) {
    SCOPED_TRACE(name);
    Start({{1, kSwipeUp, 1}});
    const KeyboardInputHandler& keyboard = *song->GetNode()->GetInChildren<KeyboardInputHandler>();
    const Key keys[] = {keyboard.LaneKey(1), keyboard.DirectionKey(Note::SwipeDirection::Up)};
    PlayTo(0.99f);
    const double onTheBeat = Time::RealNow() + 1 - song->songPosition;
    for (const Key key : keys) Input::Push({.type = InputEvent::Type::KeyDown, .key = key, .time = onTheBeat});
    if (!isInOneFrame) session.Step(stall > 0 ? stall : session.FrameSeconds());
    for (const Key key : keys) Input::Push({.type = InputEvent::Type::KeyUp, .key = key});
    PlayTo(2);
    EXPECT_EQ(Grades(), Only(Grade::Perfect));
    EXPECT_EQ(stats->missed, 0);
  }
}

TEST_F(JudgementTest, ATouchAnywhereInTheLowerHalfReachesOneLane) {
  const struct {
    Vec2 point;
    int lane;
  } kCases[] = {{{5, 5}, 0}, {{5, 950}, 0}, {{540, 5}, 1}, {{540, 950}, 1}, {{1075, 950}, 2}, {{720, 270}, 2}};
  for (const auto& [point, lane] : kCases) {
    Start({{1, kTap, lane}});
    PlayTo(1);
    drive::Tap(session, point);
    EXPECT_EQ(Grades(), Only(Grade::Perfect)) << point.x << ", " << point.y;
  }
}

TEST_F(JudgementTest, TouchesAreIgnoredWhileTheyAreNotAllowed) {
  Start({{1}});
  Notify(ObserverNameEvent::CAN_TOUCH, false);
  PlayTo(0.95f);
  Press();
  session.Step();
  Notify(ObserverNameEvent::CAN_TOUCH, true);
  PlayOut();
  EXPECT_EQ(stats->missed, 1);
}

TEST_F(JudgementTest, MovingTheHitLineMovesTheWindows) {
  match->transPerfect->SetLocalPosition({0.48f, 0, 0});
  Start({{1}});
  drive::PlayNotes(session, {.secondsLate = -0.15});
  EXPECT_EQ(Grades(), Only(Grade::Perfect));
}

TEST_F(JudgementTest, EveryKindIsPlayedByOneFingerByKeysAndByTheAutoplay) {
  const std::vector<ChartNote> notes{{1},
                                     {1.25f},
                                     {1.5f, kHold, 0, 1},
                                     {3, kSwipeRight, 0},
                                     {3.25f, kSwipeLeft},
                                     {3.5f, kSwipeUp, 2},
                                     {3.75f, kSwipeDown, 2},
                                     {4, kStageEndHold, 1, 0.5f},
                                     {5, kStageEnd}};
  for (const std::string_view hands : {"finger", "keys", "autoplay"}) {
    SCOPED_TRACE(hands);
    CurrentSave().isAutoPlay = hands == "autoplay";
    Start(notes);
    if (hands != "autoplay") EXPECT_EQ(drive::PlayNotes(session, {.usesKeys = hands == "keys"}).fingers, 1);
    PlayOut();
    EXPECT_EQ(Grades(), Only(Grade::Perfect, 9));
    EXPECT_EQ(stats->currentStage, 3);
    EXPECT_EQ(NotesInUse(), 0);
  }
}

TEST_F(JudgementTest, TwoTouchesInOneFrameScoreANoteOnce) {
  Start({{1, kStageEnd}});
  PlayTo(1);
  Press(1, 0);
  Press(1, 1);
  PlayOut();
  EXPECT_EQ(Grades(), Only(Grade::Perfect));
  EXPECT_EQ(stats->score, 125 + StatsSystem::ScoreEndNote);
  EXPECT_EQ(stats->currentStage, 2);
}

TEST_F(JudgementTest, AStallOverAStageEndNoteCostsOneMiss) {
  song->isGodMode = false;
  Start({{2, kStageEnd}, {4}});
  PlayTo(1.7f);
  session.Step(1);
  EXPECT_EQ(Grades(), Only(Grade::Miss));
  EXPECT_EQ(stats->missed, 1);
  EXPECT_EQ(stats->currentStage, 2);
  drive::PlayNotes(session);
  EXPECT_EQ(stats->CountOf(Grade::Perfect), 1);
}

TEST_F(JudgementTest, AHoldTicksOnceABeatUntilItIsLetGo) {
  const struct {
    float heldSeconds;
    int ticks;
  } kCases[] = {{0.2f, 0}, {0.7f, 1}, {3, 3}};
  for (const auto& [heldSeconds, ticks] : kCases) {
    Start({{1, kHold, 1, 1.75f}, {4}});
    PlayTo(1);
    Press();
    session.Wait(heldSeconds);
    Lift();
    PlayTo(4.1f);
    EXPECT_EQ(stats->score, 125 + ticks * 125 * 0.25) << heldSeconds;
    EXPECT_EQ(stats->combo, 1);
  }
}

TEST_F(JudgementTest, AStageEndHoldStepsTheStageOnceHoweverItEnds) {
  const struct {
    const char* name;
    float pressAt, liftAt;
    bool earnsBonus;
  } kCases[] = {{"let go early", 1, 1.3f, true},
                {"held past its end", 1, 3, true},
                {"pressed far too early", 0.745f, 1.5f, true},
                {"never pressed", 3.5f, 3.6f, false}};
  for (const auto& [name, pressAt, liftAt, earnsBonus] : kCases) {
    Start({{1, kStageEndHold, 1, 1}});
    PlayTo(pressAt);
    Press();
    PlayTo(liftAt);
    Lift();
    PlayOut();
    EXPECT_EQ(stats->currentStage, 2) << name;
    EXPECT_EQ(static_cast<int>(stats->score) / StatsSystem::ScoreEndNote, earnsBonus) << name;
  }
}

TEST_F(JudgementTest, ALateReleaseSparesTheNoteThatReusesTheHold) {
  // The second hold is spawned after the first has been used up, and before the finger is lifted.
  Start({{1, kHold, 1, 0.5f}, {7, kHold, 0, 0.5f}});
  PlayTo(1);
  Press();
  PlayTo(3);
  Lift();
  drive::PlayNotes(session);
  EXPECT_EQ(Grades(), Only(Grade::Perfect, 2));
}

TEST_F(JudgementTest, AnUntouchedHoldIsOneMiss) {
  Start({{0.5f}, {1, kHold, 0, 1}});
  drive::PlayNotes(session, {.maxNotes = 1});
  PlayTo(3.5f);
  EXPECT_EQ(stats->CountOf(Grade::Miss), 1);
  EXPECT_EQ(stats->missed, 1);
  EXPECT_EQ(stats->combo, 0);
  EXPECT_EQ(NotesInUse(), 0);
}

TEST_F(JudgementTest, ASwipeIsPerfectOrAMissByItsMovement) {
  const struct {
    Vec2 movement;
    Grade grade;
  } kCases[] = {
      {{0, 39}, Grade::Perfect}, {{0, 38}, Grade::Miss}, {{0, -200}, Grade::Miss}, {{300, 39}, Grade::Perfect}};
  for (const auto& [movement, grade] : kCases) {
    Start({{1, kSwipeUp}});
    PlayTo(0.8f);
    drive::Drag(session, Pad(), Pad() + movement, 0.05);
    PlayOut();
    EXPECT_EQ(Grades(), Only(grade)) << movement.y;
    EXPECT_EQ(stats->missed, 0);
  }
}

TEST_F(JudgementTest, ATwoFingerNoteWaitsForTheSecondFinger) {
  song->trackManager->onNoteInit.AddListener(Unowned([](Note* note) { note->action = NoteAction::Double; }));
  Start({{1}});
  PlayTo(0.95f);
  Press(1, 0);
  session.Step();
  EXPECT_EQ(stats->score, 0);
  Press(1, 1);
  PlayOut();
  EXPECT_EQ(Grades(), Only(Grade::Perfect));
}

TEST_F(JudgementTest, ANoteWithAKillAnimationLingersWithoutBeingMissed) {
  const auto fade = std::make_shared<AnimationClip>(AnimationClip{.length = 1});
  song->trackManager->onNoteInit.AddListener(Unowned([&](Note* note) { note->killAnim = fade; }));
  Start({{1, kSwipeUp}});
  drive::PlayNotes(session, {.maxNotes = 1});
  PlayTo(1.8f);
  EXPECT_EQ(NotesInUse(), 1);
  PlayTo(2.2f);
  EXPECT_EQ(NotesInUse(), 0);
  EXPECT_EQ(Grades(), Only(Grade::Perfect));
}

TEST(SwipesTest, ADiagonalNeedsItsShareOfBothAxes) {
  constexpr auto kUpLeft = Note::SwipeDirection::UpLeft;
  EXPECT_TRUE(CompletesSwipe({-40, 30}, kUpLeft, 50));
  EXPECT_FALSE(CompletesSwipe({-40, 29}, kUpLeft, 50));
  EXPECT_FALSE(CompletesSwipe({-200, 60}, kUpLeft, 50));
  EXPECT_FALSE(CompletesSwipe({40, 40}, kUpLeft, 50));
}

}  // namespace
}  // namespace qv::Tessaline
