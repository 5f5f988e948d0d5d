/*
 * Lets a judgement zone answer contacts with a note's head and tail: the Perfect zone triggers the
 * autoplay, and a zone named for the rollback ends the rewind. Events go out through Notify with
 * the lane index of `area_`, which Awake must have found first. Hold ticks come from the shared
 * EveryBeat routine.
 */
#include "game/rhythm/judgement/TrackCombo.h"

#include "engine/contacts/Collider.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/rhythm/lanes/LongNoteDetecter.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Vesper_Loom {

using namespace Tessaline;

void TrackCombo::Awake() { area_ = GetNode()->GetInParent<NoteArea>(); }

// One grade's zone answers for the lane; the wider ones would play the note too early.
bool TrackCombo::IsAutoplaying() const {
  return indexTrackCombo == TrackComboIndex::Perfect && CurrentSave().isAutoPlay;
}

void TrackCombo::OnContactEnter(Collider& other) {
  SongManager& song = *area_->songManager;
  const Node& part = *other.GetNode();
  if (part.tag == lane::kTailTag && IsAutoplaying() && song.cheatRandomCombo) {
    // One less than the length, rounded up: 3.5 gives 3 ticks, and 1 or less gives none.
    StartRoutine(AutoplayLongNote(CeilToInt(part.Get<LongNoteDetecter>()->lengthLongNote - 1)));
  }
  if (part.tag == lane::kHeadTag && song.isRollback && Contains(GetNode()->name, lane::kRollbackZone)) {
    song.isRollback = false;
    song.StopCoroutineRollBack();
  }
}

void TrackCombo::OnContactStay(Collider& other) {
  if (!IsAutoplaying() || other.GetNode()->tag != lane::kHeadTag) return;
  Note* note = other.GetNode()->GetInChildren<Note>();
  // The contact goes on from frame to frame; the exchange lets only the first call for a note send
  // the event.
  if (note && !std::exchange(note->isAutoPlay, true)) Notify(ObserverNameEvent::AUTOPLAY, area_->index);
}

void TrackCombo::OnContactLeave(Collider& other) {
  if (other.GetNode()->tag == lane::kTailTag && CurrentSave().isAutoPlay)
    area_->songManager->match->DisableHoldNoteVFX();
}

Routine TrackCombo::AutoplayLongNote(int length) {
  return EveryBeat(length, {this, [this] { Notify(ObserverNameEvent::AUTOPLAY_LONG_NOTE, area_->index); }});
}

Routine TrackCombo::LongNoteBot(int length, TrackComboIndex trackComboIndex) {
  const LongNoteBotData tick{area_->index, trackComboIndex};
  return EveryBeat(length, {this, [tick] { Notify(ObserverNameEvent::AUTOPLAY_LONG_NOTE_BOT, tick); }});
}

// Takes `tick` by value, so that it lives in the routine across the waits. The interval is read
// once, and the first tick comes after a full beat, not at once.
Routine TrackCombo::EveryBeat(int beats, Action tick) {
  const float interval = area_->songManager->secPerBeat;
  for (; beats > 0; --beats) {
    co_await RealSeconds(interval);
    tick();
  }
}

}  // namespace qv::Vesper_Loom
