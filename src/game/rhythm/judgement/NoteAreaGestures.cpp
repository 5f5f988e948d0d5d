/*
 * Follows holds and swipes from the press to their end. Each late update reads the lane's key,
 * then looks up its finger, and from both works out whether the lane was let go. A taken swipe is
 * then decided by key or by distance, and a taken hold ends on release. In between, a hold scores
 * through its detecter, whose ticks come back to the lane. Real press and release times are used,
 * so that ticks don't depend on the frame rate.
 */
#include "engine/scene/Node.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/judgement/InputHandlers.h"
#include "game/rhythm/judgement/LaneRecorder.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/judgement/Swipes.h"
#include "game/rhythm/judgement/TrackCombo.h"
#include "game/rhythm/lanes/LongNoteDetecter.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/rhythm/scoring/Streaks.h"

namespace qv::Tessaline {
namespace {

/// A hold's tick is worth this much of a note.
constexpr double kTickShare = 0.25;

}  // namespace

void NoteArea::LateUpdate() {
  // The key is read first, as its press may change `currentNote` and the finger that the lines
  // below use.
  const bool isKeyUp = ReadKey();
  const bool hasFinger = currentFingerID != kNoTouch && touchInputHandler;
  const TouchWrapper touch = hasFinger ? touchInputHandler->GetTouchById(currentFingerID) : TouchWrapper();
  const bool isReleased = isKeyUp || touch.IsLifted();
  // Done before the recorder is asked, so the end of an interaction is sent while recording too.
  if (isReleased) LetGo();
  if (LaneRecorder* recorder = ActiveRecorder()) return recorder->OnLaneFrame(*this, touch);

  if (!currentNote || !currentNote->progress.isTaken) return;
  Note& note = *currentNote;
  if (note.action == NoteAction::Swipe) {
    DecideSwipe(note, touch);
  } else if (isReleased) {
    const std::optional<double> releasedAt =
        isKeyUp ? keyboardInputHandler->GetTrackActionKeyUpTime(track, index) : touch.time;
    // Ticks are settled up to the real release before the detecter is told of it. A release 0.01
    // seconds before the frame's start passes 0.01; one without a time passes 0.
    note.GetNoteDetecter()->TickUntil(SecondsSince(releasedAt));
    note.GetNoteDetecter()->OnTouchUp();
    KillNote(note);
    track->EnableSpriteMask(false);
  }
}

// True only for a release. A press is played at once through TriggerNote and returns false.
bool NoteArea::ReadKey() {
  if (!keyboardInputHandler) return false;
  if (!keyboardInputHandler->GetTrackActionKeyDown(track, index)) {
    return keyboardInputHandler->GetTrackActionKeyUp(track, index);
  }
  TouchWrapper key;
  // Only the time is filled in: a key has no finger and no position on the screen.
  key.time = keyboardInputHandler->GetTrackActionKeyTime(track, index);
  TriggerNote(key);
  return false;
}

void NoteArea::LetGo() {
  if (currentNote) currentNote->inInteraction = false;
  OnInteractionEnd.Invoke();
}

void NoteArea::TapLongNote(Note& note) {
  Match().PlayVFXHoldNote(note.GetNode());
  // Set before the effect, which reads it.
  currentNote = &note;
  EmitEffectIfNeeded();
  note.EnablePressedSpriteNote(false);
  note.progress.isTaken = note.inInteraction = true;
  note.GetNode()->SetParent(track->GetNode(), true);
  PinWherePressed(note);
  if (songManager->isTutorial) songManager->ResumeSong();

  // Whatever ends the hold stops both of these, so `note` is still this spawn when they call.
  note.DoLongNoteScale({this, [this, &note] {
                          ContinueLesson();
                          KillNote(note);
                        }});
  LongNoteDetecter& detecter = *note.GetNoteDetecter();
  // The detecter is reused along with its note, and a listener left from an earlier hold would
  // score every tick once more.
  detecter.OnNoteTouchDown.RemoveAllListeners();
  detecter.OnNoteTouchDown.AddListener({this, [this, &note] { AddScoreLongNote(&note); }});
  // The press itself is graded apart, hence one less: 1.1 seconds at 0.5 a beat is 2.2, rounded up
  // to 3, so 2 ticks. A hold of one beat or less has none.
  detecter.AddComboLongNote(CeilToInt(note.noteLength / songManager->secPerBeat) - 1, SecondsSince(pressedAt_));

  PlayHitSound(note);
  // Out of reach but still `currentNote`, so the next press on the lane meets the note behind it
  // while this one is held.
  TakeOutOfRange(note);
}

void NoteArea::EndStageHold(Note& note) {
  // The flag lets a hold pay its end score once.
  if (std::exchange(note.isUpdateStage, true)) return;
  if (Node* icon = note.GetNoteDetecter()->transSprite) Match().PlayVFXEndNote(icon);
  songManager->statsSystem->AddEndNoteScore();
}

void NoteArea::AddScoreLongNote(Note* note) {
  if (!note) return;
  // A tick outside the zones scores nothing, yet listeners still hear of it. Inside, a note worth
  // 100 at a streak level of 2 gives 100 * 0.25 * 2 = 50.
  if (const std::optional<TrackComboIndex> grade = note->BestZone()) {
    songManager->statsSystem->AddScoreLongNote(*grade,
                                               note->score * kTickShare * songManager->streaks->CurLevelStreak());
  }
  songManager->trackManager->onNoteTriggered.Invoke(note);
}

void NoteArea::AddScoreLongNoteBot(Note* note, TrackComboIndex indexCombo) {
  if (!note) return;
  const double points = note->score * kTickShare * songManager->streaks->CurLevelStreakBot();
  songManager->statsSystem->AddScoreLongNoteBot(indexCombo, points);
}

void NoteArea::OnAutoPlayLongNote(int lane) {
  if (lane == index) AddScoreLongNote(currentNote);
}

void NoteArea::OnAutoPlayLongNoteBot(LongNoteBotData data) {
  if (data.index == index) AddScoreLongNoteBot(currentNote, data.trackComboIndex);
}

void NoteArea::TakeSwipe(Note& note, const TouchWrapper& touch) {
  // A finger must be on this lane's box, or the note stays in range untaken. A key has no position
  // to check.
  if (touch.fingerId != TouchWrapper::kNoFinger && !IsFingerInsideCollider(touch.position)) return;
  TakeOutOfRange(note);
  touchDownPosition = touch.position;
  currentNote = &note;
  note.progress.isTaken = note.inInteraction = true;
}

void NoteArea::DecideSwipe(Note& note, const TouchWrapper& touch) {
  const bool byKey = keyboardInputHandler && keyboardInputHandler->GetTrackDirectionKey(note.swipeDirection);
  // Distance counts from where the finger came down, and the frame of the press itself is left
  // out.
  const bool byFinger = touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Canceled &&
                        CompletesSwipe(touch.position - touchDownPosition, note.swipeDirection, note.swipeThreshold);
  if (byKey || byFinger) {
    CompleteSwipe(note);
  } else if (touch.phase == TouchPhase::Ended) {
    // Lifting the finger short of the threshold is a miss; until then the swipe stays open.
    MissByTouch(note);
  }
}

void NoteArea::CompleteSwipe(Note& note) {
  PlayHitSound(note);
  AddCombo(note);
  ShowArrowAnim(note.swipeDirection);
  EmitEffectIfNeeded();
  // Last, because the sound, grade, arrow and effect still read the note. The kill that AddCombo
  // queued then finds it already killed, or reused, and does nothing.
  KillNote(note);
}

}  // namespace qv::Tessaline
