/*
 * Plays a song without a person: every frame it goes through the lanes, lifts presses that hold
 * nothing any more, presses notes that fall due, and then steps the session so that the game sees
 * the queued events. Each lane has one slot for a press, and the slot must be empty before another
 * note is taken there. The spawn numbers of pressed notes are kept, both to respect the note limit
 * and to press no note twice while the song runs. The `play` command and PlayNotes share this one
 * loop.
 */
#include "drive/Player.h"

#include <optional>
#include <set>

#include "drive/Command.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/judgement/InputHandlers.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/judgement/Swipes.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::drive {
namespace {

using namespace Tessaline;
using Type = InputEvent::Type;

/// Long enough for a loading screen, an opening cutscene and a countdown.
constexpr double kSecondsToStart = 60;
// Seconds in a row without any change of the song position before the player gives up; a lesson
// that waits on a note has this long as well.
constexpr double kLongestStandstill = 10;
/// A note that was due longer ago than this, as after a stall, is let go.
constexpr double kTooLate = 0.2;
constexpr float kSwipeLength = 150;

SongManager* RunningSong() {
  SongManager* song = Scenes::Find<SongManager>();
  return song && song->songHasStarted ? song : nullptr;
}

/// A finger, or a key, that is down on a lane.
struct Press {
  Ref<Note> note;
  int spawnNumber;
  std::int64_t pointer;
  Vec2 liftPoint;
  std::vector<Key> keys;
  float noteTime = 0;

  // The spawn number is compared because the note object may by now carry another one, and then
  // this press is over. A plain note is never held, so its press is lifted on the lane's next
  // turn.
  bool IsHolding() const {
    return note && note->spawnNumber == spawnNumber && note->IsHold() && note->progress.isTaken;
  }
};

class Player {
 public:
  Player(Session& session, SongManager& song, const PlayStyle& style)
      : session_(session), song_(&song), style_(style), isLesson_(song.isTutorial) {
    presses_.resize(song.trackManager->tracks.size());
  }

  PlayOutcome Play() {
    double standstill = 0;
    while (!IsOver() && standstill < kLongestStandstill) {
      const float before = song_->songPosition;
      for (int lane = 0; lane < Count(presses_); ++lane) Act(lane);
      session_.Step();
      // The step may end the song, so the reference is tested before it is read. Any movement of
      // the song starts the count again from zero.
      standstill = song_ && song_->songPosition == before ? standstill + session_.FrameSeconds() : 0;
    }
    // Read before the fingers are lifted: once the note limit is reached, IsOver also needs every
    // finger up, so lifting first would make a hold that got stuck look finished.
    outcome_.isFinished = IsOver();
    if (FingersDown() == 0) return outcome_;
    for (std::optional<Press>& press : presses_) Lift(press);
    session_.Step();
    return outcome_;
  }

 private:
  int FingersDown() const {
    return static_cast<int>(std::ranges::count_if(presses_, &std::optional<Press>::has_value));
  }

  // A lesson is also over when the song stops being a tutorial. With a note limit, the last holds
  // are played out before the end.
  bool IsOver() const {
    if (!song_ || !song_->songHasStarted || (isLesson_ && !song_->isTutorial)) return true;
    return Count(played_) >= style_.maxNotes && FingersDown() == 0;
  }

  // A lane either lifts or presses in one frame, never both, so the game sees the release a frame
  // before the lane's next press.
  void Act(int lane) {
    std::optional<Press>& press = presses_[lane];
    if (press) {
      if (!press->IsHolding()) Lift(press);
    } else if (Note* note = Count(played_) < style_.maxNotes ? DueNote(lane) : nullptr) {
      played_.insert(note->spawnNumber);
      press = PressDown(*note, lane);
      outcome_.fingers = std::max(outcome_.fingers, FingersDown());
    }
  }

  Note* DueNote(int lane) const {
    const Track& track = *song_->trackManager->tracks[lane];
    // A paused song takes presses only in a lesson that is not rolling back. Notes already played
    // are not ruled out here, so a lesson can have the same one pressed again.
    if (song_->songPaused) {
      if (!song_->isTutorial || song_->isRollback) return nullptr;
      const NoteArea& area = *track.noteArea;
      // A swipe that a key has taken is out of the list, and still waits for its direction.
      if (area.currentNote && area.currentNote->progress.isTaken) return area.currentNote.Get();
      return area.notesInRange.empty() ? nullptr : area.notesInRange.begin()->second.Get();
    }
    // Pressed between this frame and the next, at its own moment, the note is judged by the next frame.
    const double reach = song_->songPosition + session_.FrameSeconds() * song_->audioSource->Pitch();
    // With the song at 10.00, frames of 0.02 and a pitch of 1, reach is 10.02 and moments after
    // 9.82 up to 10.02 are due. Played 0.05 late, a note at 9.96 has its moment at 10.01 and is
    // pressed now.
    for (Note* note : track.runtimeNote) {
      const double moment = MomentOf(*note);
      if (moment <= reach && moment > reach - kTooLate && !played_.contains(note->spawnNumber)) return note;
    }
    return nullptr;
  }

  double MomentOf(const Note& note) const { return note.noteTime + style_.secondsLate; }

  /// When the press on `note` happens on the real clock; none, for the start of the next frame, while the song stands.
  std::optional<double> PressTime(const Note& note) const {
    if (song_->songPaused) return {};
    // Dividing by the pitch turns song time into real time: 0.01 ahead at a pitch of 2 is 0.005
    // real seconds from now.
    return Time::RealNow() + (MomentOf(note) - song_->songPosition) / song_->audioSource->Pitch();
  }

  Press PressDown(Note& note, int lane) const {
    const bool isSwipe = note.action == NoteAction::Swipe;
    // The lane's slot is still empty here, so FingersDown counts only the others. The first finger
    // down is the mouse and others go by lane number, which no two presses share.
    Press press{&note, note.spawnNumber, FingersDown() == 0 ? InputEvent::kMouse : lane};
    if (style_.usesKeys) {
      const KeyboardInputHandler& keyboard = *song_->GetNode()->GetInChildren<KeyboardInputHandler>();
      press.keys = {keyboard.LaneKey(lane)};
      // A swipe by keys needs two keys, the lane's and then the direction's, both pushed with the
      // same time.
      if (isSwipe) press.keys.push_back(keyboard.DirectionKey(note.swipeDirection));
      press.noteTime = note.noteTime;
      for (const Key key : press.keys) {
        Input::Push({.type = Type::KeyDown, .key = key, .time = PressTime(note)});
        if (style_.onKey) style_.onKey(key, true, note.noteTime);
      }
      return press;
    }
    const MatchHost& match = *song_->match;
    const Vec2 pad(match.camera->WorldToScreenPoint(match.GetTransPerfect(lane)->Position()));
    // No move is sent for a swipe: the finger goes down on the pad, and the distance shows only in
    // where it lifts.
    press.liftPoint = isSwipe ? pad + SwipeVector(note.swipeDirection) * kSwipeLength : pad;
    Input::Push({.type = Type::PointerDown, .pointer = press.pointer, .position = pad, .time = PressTime(note)});
    return press;
  }

  // Only queues the releases and empties the slot; the caller has to step the session before the
  // game sees them.
  void Lift(std::optional<Press>& press) const {
    if (!press) return;
    for (const Key key : press->keys) {
      Input::Push({.type = Type::KeyUp, .key = key});
      if (style_.onKey) style_.onKey(key, false, press->noteTime);
    }
    if (!style_.usesKeys)
      Input::Push({.type = Type::PointerUp, .pointer = press->pointer, .position = press->liftPoint});
    press.reset();
  }

  Session& session_;
  Ref<SongManager> song_;
  PlayStyle style_;
  bool isLesson_;
  /// By lane.
  std::vector<std::optional<Press>> presses_;
  /// By spawn number.
  std::set<int> played_;
  PlayOutcome outcome_;
};

void Play(Session& session, Arguments& args) {
  // The words are read in this order, so the number comes before `keys` and `notes` after it: "30
  // keys notes 5" plays five notes by keys, each 0.03 seconds late.
  PlayStyle style{.secondsLate = args.OptionalNumber().value_or(0) / 1000, .usesKeys = args.Take("keys")};
  if (args.Take("notes")) style.maxNotes = RoundToInt(args.Number());
  args.ExpectEnd();
  if (!PlayNotes(session, style).isFinished) Fail("{}", RunningSong() ? "the song stands still" : "no song started");
}

const Command kPlay({"play", "[MS] [keys] [notes N]", Play, CommandKind::Input});

}  // namespace

bool IsSongWaitingForPlayer() {
  const SongManager* song = RunningSong();
  return song && (!song->songPaused || song->isTutorial);
}

PlayOutcome PlayNotes(Session& session, const PlayStyle& style) {
  if (!session.WaitUntil(RunningSong, kSecondsToStart)) return {};
  return Player(session, *RunningSong(), style).Play();
}

}  // namespace qv::drive
