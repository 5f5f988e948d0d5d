/*
 * Judges what a press does to the notes of one lane. Heads that touch the area are kept in time
 * order, and a press goes to the first of them, where the note's action picks how it is played.
 * Playing a note leads to grading, which feeds the combo, the player's record and the listeners,
 * and at last to the note's removal. The song time of the press is stored before anything is
 * graded, because the grading methods read it from the lane. Flags in the note's progress make
 * grading, bot scoring and killing happen once, however many paths lead to them.
 */
#include "game/rhythm/judgement/NoteArea.h"

#include "engine/contacts/Contacts.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Outlets.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigBot.h"
#include "game/framework/Observer.h"
#include "game/rhythm/LessonSteps.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/effects/Haptics.h"
#include "game/rhythm/effects/TapEffectPool.h"
#include "game/rhythm/judgement/LaneRecorder.h"
#include "game/rhythm/judgement/TrackCombo.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/ComboSystem.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/rhythm/scoring/Streaks.h"
#include "game/services/sound/Sounds.h"

namespace qv::Tessaline {
namespace {

/// Real seconds from a lesson's last note to its song.
constexpr double kSongAfterLesson = 0.5;

/// A Bad counts as nothing in the player's record.
std::optional<NoteResult> ResultOf(TrackComboIndex grade) {
  // Indexed by the grade's value, so the order must follow `TrackComboIndex`: 0 gives `TapMiss`, 1
  // gives no result, 4 gives `Perfect`.
  constexpr std::array<std::optional<NoteResult>, 5> kByGrade{NoteResult::TapMiss, std::nullopt, NoteResult::Cool,
                                                              NoteResult::Great, NoteResult::Perfect};
  return kByGrade[static_cast<int>(grade)];
}

Note* NoteOfHead(const Collider& collider) {
  return collider.GetNode()->tag == lane::kHeadTag ? collider.GetNode()->Get<Note>() : nullptr;
}

// The ids stay on the note between calls, so the two fingers may land in different frames: the
// first leaves one id, the second makes two. With two touches in one frame this runs for each of
// them, and the `Contains` check keeps a finger from counting twice.
void CountFingers(Note& note) {
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsLifted()) RemoveFirst(note.lsFingerIds, touch.fingerId);
    if (touch.phase == TouchPhase::Began && !Contains(note.lsFingerIds, touch.fingerId)) {
      note.lsFingerIds.push_back(touch.fingerId);
    }
  }
}

// The ray goes through everything, so a lane is found even when a note lies in front of its box.
std::vector<NoteArea*> AreasUnder(const Camera& camera, Vec2 screenPos) {
  std::vector<NoteArea*> areas;
  for (const RayHit& hit : Contacts::RaycastAll(camera.ScreenPointToRay(screenPos))) {
    const Node& box = *hit.collider->GetNode();
    if (NoteArea* area = box.GetInParent<NoteArea>(); area && box.layer == lane::kTouchLayer) areas.push_back(area);
  }
  return areas;
}

}  // namespace

void NoteArea::Awake() {
  track = GetNode()->GetInParent<Track>();
  effect = GetNode()->GetInParent<TapEffectPool>();
  songManager = GetNode()->GetInParent<SongManager>();
  Listen(this, ObserverNameEvent::AUTOPLAY, &NoteArea::OnAutoPlay);
  Listen(this, ObserverNameEvent::AUTOPLAY_LONG_NOTE, &NoteArea::OnAutoPlayLongNote);
  Listen(this, ObserverNameEvent::AUTOPLAY_LONG_NOTE_BOT, &NoteArea::OnAutoPlayLongNoteBot);
}

void NoteArea::OnEnable() { sprHighline->SetActive(false); }

MatchHost& NoteArea::Match() const { return *songManager->match; }

LaneRecorder* NoteArea::ActiveRecorder() const {
  LaneRecorder* recorder = Outlet<LaneRecorder>::Get();
  return recorder && recorder->IsRecording() ? recorder : nullptr;
}

void NoteArea::OnContactEnter(Collider& other) {
  Note* note = NoteOfHead(other);
  // A note that still has its place must not be added again: the new place would overwrite the old
  // one, and the old entry could no longer be erased through the note.
  if (!note || note->progress.isGraded || note->rangePlace) return;
  // After those due at the same time; a rewind brings notes back in from behind.
  note->rangePlace = notesInRange.emplace(note->noteTime, note);
  if (Match().isPVP) AddComboBot(*note);
}

void NoteArea::OnContactLeave(Collider& other) {
  Note* note = NoteOfHead(other);
  // A hold that is being played scrolls out of the area without being dropped; its release or its
  // full length ends it instead.
  if (!note || (note->IsHold() && note->progress.isTaken) || HoldsBack(*note, false)) return;
  LeaveArea(*note);
}

void NoteArea::LeaveArea(Note& note) {
  // With `isTaken` cleared first, ForgetNote sees no hold in play and leaves the hold effect
  // alone.
  note.progress.isTaken = note.inInteraction = false;
  ForgetNote(note);
}

void NoteArea::TakeOutOfRange(Note& note) {
  // The place is cleared as it is read, so a second call finds none and erases nothing.
  if (const auto place = std::exchange(note.rangePlace, std::nullopt)) notesInRange.erase(*place);
}

void NoteArea::ForgetNote(Note& note) {
  TakeOutOfRange(note);
  if (note.IsHold() && std::exchange(note.progress.isTaken, false)) Match().DisableHoldNoteVFX();
  // Other notes leave `currentNote` as it is, so a late note going out cannot end the one being
  // played.
  if (currentNote == &note) prevNote = std::exchange(currentNote, nullptr);
}

void NoteArea::ResetNoteArea() {
  if (std::exchange(currentFingerID, kNoTouch) != kNoTouch) OnInteractionEnd.Invoke();
  // The places point into the map, so they are reset before it is cleared; a later TakeOutOfRange
  // would otherwise erase through a dead one.
  for (const auto& [time, note] : notesInRange) {
    if (note) note->rangePlace.reset();
  }
  notesInRange.clear();
}

void NoteArea::TriggerNote(TouchWrapper touch) {
  // A lesson takes presses while its song is paused, since a press is what resumes it.
  if (songManager->songPaused && !songManager->isTutorial) return;
  // ZoneAt judges the note at this time rather than at the time of the frame, so it must be set
  // before PlayNote.
  pressSongTime_ = songManager->SongTimeOfPress(touch.time);
  pressedAt_ = touch.time;
  currentFingerID = touch.fingerId;
  if (touch.phase == TouchPhase::Began) OnInteractionBegin.Invoke();
  // The finger and the start of the interaction are already noted, so a recorder still gets a lane
  // that follows its finger, while no note is played.
  if (LaneRecorder* recorder = ActiveRecorder()) return recorder->OnLaneTouched(*this, touch);
  // Only the first note is looked at. If it is already graded the press does nothing, and the note
  // behind it is not tried.
  Note* first = notesInRange.empty() ? nullptr : notesInRange.begin()->second.Get();
  if (first && !first->progress.isGraded) PlayNote(*first, touch);
}

void NoteArea::PlayNote(Note& note, const TouchWrapper& touch) {
  const bool hasBegun = touch.phase == TouchPhase::Began;
  switch (note.action) {
    case NoteAction::Tap:
      if (hasBegun) TapSingleNote(note);
      break;
    case NoteAction::LongPress:
    case NoteAction::EndLong:
      // `LongPress` needs a fresh touch, whereas `EndLong` is taken in any phase.
      if (!hasBegun && note.action == NoteAction::LongPress) break;
      TapLongNote(note);
      // The hold is taken before it is graded, because ZoneAt reads a held note where it was
      // taken.
      AddCombo(note);
      break;
    case NoteAction::Swipe:
      if (hasBegun) TakeSwipe(note, touch);
      break;
    case NoteAction::End:
      if (hasBegun) TapEndNote(note);
      break;
    case NoteAction::Coin:
      TapCoinNote(note);
      break;
    case NoteAction::DoubleEnd:
    case NoteAction::Double:
      // The phase is not checked here, as CountFingers reads the phases of all touches itself.
      TapDoubleNote(note);
      break;
  }
}

void NoteArea::TapNormalNote(Note& note) {
  note.EnableCollider(false);
  // Set before the effect, which is placed at `currentNote`. Grading comes last, since a miss
  // kills the note.
  currentNote = &note;
  EmitEffectIfNeeded();
  PlayHitSound(note);
  AddCombo(note);
}

void NoteArea::TapSingleNote(Note& note) {
  Notify(ObserverNameEvent::NOTE_IN_TRACK, NoteInTrackData{&note, index});
  TapNormalNote(note);
}

void NoteArea::TapEndNote(Note& note) {
  Match().PlayVFXEndNote(note.GetNode());
  TapNormalNote(note);
  if (effect) effect->ShowVFXEndNote(GetNode()->Position());
  songManager->isTutorial ? EndLesson() : songManager->statsSystem->AddEndNoteScore();
}

void NoteArea::TapCoinNote(Note& note) {
  Match().PlayVFXCoinNote(note.GetNode());
  TapSingleNote(note);
  CurrentSave().AddCoin(1);
  GameSaveManager::Save();
  Match().AddCoinIngame(1);
  PlaySound(SoundIndex::CoinNote);
}

void NoteArea::TapDoubleNote(Note& note) {
  CountFingers(note);
  if (note.lsFingerIds.size() < 2) return;
  // Read before the tap, which grades the note and may kill it. A note in no zone counts as a
  // Miss, so it shows no combo.
  const bool isCombo = AddsToCombo(ZoneAt(note, pressSongTime_).value_or(TrackComboIndex::Miss));
  TapNormalNote(note);
  if (note.action == NoteAction::DoubleEnd) {
    for (Node* icon : note.lsIconDoubleNotes) Match().PlayVFXEndNote(icon);
    if (effect) effect->ShowVFXEndNote(GetNode()->Position());
  } else if (note.parentTrack) {
    // A double note can cover several lanes, so each lane under a finger shows the press.
    for (const Touch& touch : Input::Touches()) {
      for (NoteArea* area : AreasUnder(*Match().camera, touch.position)) area->PlayAnimWhenPressNote(note, isCombo);
    }
  }
}

void NoteArea::OnAutoPlay(int lane) {
  if (lane != index) return;
  TriggerNote({});
  // For a swipe TriggerNote only takes the note. No finger will move here, so the swipe is
  // completed by hand; a tap is already finished by now.
  if (currentNote && currentNote->action == NoteAction::Swipe && currentNote->progress.isTaken) {
    CompleteSwipe(*currentNote);
  }
  OnInteractionEnd.Invoke();
}

void NoteArea::AddCombo(Note& note) {
  // The flag is set as it is tested, so a note that comes here again is neither scored nor
  // recorded twice.
  if (std::exchange(note.progress.isGraded, true)) return;
  PlayLightHaptic();
  const std::optional<TrackComboIndex> zone = ZoneAt(note, pressSongTime_);
  // A swipe without a zone goes on, because GradeOf gives it `Perfect` regardless.
  if (!zone && note.action != NoteAction::Swipe) {
    // Listeners are told before the miss, which kills the note.
    songManager->trackManager->onNoteTriggered.Invoke(&note);
    return MissByTouch(note);
  }

  const TrackComboIndex grade = GradeOf(note, zone);
  LogJudged(note, grade);
  const bool isCombo = AddsToCombo(grade);
  if (isCombo) PlaySound(SoundIndex::PerfectNote);
  // Holds skip this, because PlayAnimWhenPressNote ends in KillNote and would cut the hold short.
  if (!note.IsHold()) {
    PlayAnimWhenPressNote(note, isCombo);
    PlayHighlightAnimation();
  }
  Notify(ObserverNameEvent::POSITION_TAP_NOTE, index);
  if (const std::optional<NoteResult> result = ResultOf(grade)) Match().performanceTracker.AddResult(&note, *result);
  // The points grow with the streak: a note worth 100 at a streak level of 2 passes 200.
  songManager->comboSystem->AddCombo(isCombo, grade, note.score * songManager->streaks->CurLevelStreak());
  songManager->trackManager->onNoteTriggered.Invoke(&note);
}

TrackComboIndex NoteArea::GradeOf(const Note& note, std::optional<TrackComboIndex> zone) const {
  if (note.action == NoteAction::Swipe) return TrackComboIndex::Perfect;
  // AddCombo has already turned away an empty zone for all but swipes, which return above, so
  // `zone` has a value here.
  if (!songManager->cheatRandomCombo) return *zone;
  constexpr std::array kCheatGrades{TrackComboIndex::Miss, TrackComboIndex::Cool, TrackComboIndex::Great};
  return Random::Shared().Pick(kCheatGrades);
}

void NoteArea::MissByTouch(Note& note) {
  // A failed swipe comes here straight from DecideSwipe, without AddCombo, so the flag is set here
  // as well.
  note.progress.isGraded = true;
  LogJudged(note, TrackComboIndex::Miss);
  Match().performanceTracker.AddResult(&note, NoteResult::TapMiss);
  songManager->comboSystem->AddCombo(false, TrackComboIndex::Miss, 0);
  ContinueLesson();
  KillNote(note);
}

void NoteArea::AddComboBot(Note& note) {
  // The flag keeps a note that enters the area again after a rewind from scoring twice for the
  // bot.
  if (Match().IsSimulatorBot() || std::exchange(note.progress.isScoredForBot, true)) return;
  Match().ScoreForBot(note, BotGradeOf(note));
}

TrackComboIndex NoteArea::BotGradeOf(const Note& note) const {
  if (note.action == NoteAction::Swipe) return TrackComboIndex::Perfect;
  const int roll = Random::Shared().Range(0, 100);
  const BotByTrophyData* odds = Match().BotOdds();
  if (Match().IsSimpleBot() || !odds || odds->lsBotByStageDatas.empty()) return TrackComboIndex::Miss;
  // Stages count from 1 and rows from 0. With three rows, stage 5 is held to 3 and reads row 2,
  // and stage 0 is raised to 1 and reads row 0.
  const int stage = std::clamp(songManager->statsSystem->currentStage, 1, Count(odds->lsBotByStageDatas));
  return static_cast<TrackComboIndex>(
      odds->lsBotByStageDatas[stage - 1].GetDataByNote(note.action).GetIndexCombo(roll));
}

void NoteArea::KillNote(Note& note) {
  // Several paths may end one note, such as a release and a finished animation; the first does the
  // work and the rest return here.
  if (!note.inUse || std::exchange(note.progress.isKilled, true)) return;
  note.StopHold();
  // `isTaken` tells a hold that was played from one that is killed untouched, which earns no end
  // score.
  if (note.action == NoteAction::EndLong && note.progress.isTaken) EndStageHold(note);

  const std::vector<Vec2>& ranges = songManager->lsColorRanges;
  const int range = songManager->currentIndexColorRange;
  // `y` is the last beat of the colour range, itself included: with a `y` of 8, a note on beat 8
  // moves to the next colour and one on beat 7 does not.
  if (HasIndex(ranges, range) && ranges[range].y <= note.beatIndex) songManager->SetNextNodeColor();

  // Removal comes last, since the steps above still read the note. An animation puts it off until
  // its end.
  note.killAnim ? PlayKillAnim(note) : songManager->trackManager->RemoveNote(note);
}

void NoteArea::ContinueLesson() {
  if (!songManager->isTutorial) return;
  songManager->ResumeSong();
  Notify(ObserverNameEvent::UPDATE_STEP_TUTORIAL_GAMEPLAY, TutorialStepIndex::TapNoteTutorial);
}

void NoteArea::EndLesson() {
  PlaySound(SoundIndex::EndNote_1);
  Match().SetSpeedAnimators(1);
  CurrentSave().firstTap = true;
  CurrentSave().isTutorial = false;
  // Cleared within the tap itself, so the ContinueLesson that a graded tap has queued finds the
  // lesson over and neither resumes the song nor sends its step.
  songManager->isTutorial = false;
  Notify(ObserverNameEvent::UPDATE_STEP_TUTORIAL_GAMEPLAY, TutorialStepIndex::EndTutorial);
  CallAfter(kSongAfterLesson, {this, [this] { songManager->PlaySong(false, true); }}, TimeBase::Real);
  songManager->streaks->ForceResetStreak();
  Match().ResetHudAfterLesson();
}

bool NoteArea::IsFingerInsideCollider(Vec2 screenPos) const {
  return Contains(AreasUnder(*Match().camera, screenPos), this);
}

bool NoteArea::IsTouchOnNote(const Note& note, Vec2 screenPos) const {
  const std::optional<RayHit> hit = Contacts::Raycast(Match().camera->ScreenPointToRay(screenPos));
  // The nearest thing must be the note itself; a box in front of it makes this false.
  return hit && hit->collider->GetNode() == note.GetNode();
}

bool NoteArea::IsFingerInsideNote(const Note& note, Vec2 screenPos) const {
  constexpr float kTolerance = 0.001f;
  const Camera& camera = *Match().camera;
  // The finger is put at the note's own depth, so that the distance below measures only how far it
  // is off the note. A point inside the collider is its own closest point, which gives about 0.
  const Vec3 finger = camera.ScreenToWorldPoint({screenPos, camera.WorldToScreenPoint(note.GetNode()->Position()).z});
  return glm::distance(note.m_collider->ClosestPoint(finger), finger) < kTolerance;
}

}  // namespace qv::Tessaline
