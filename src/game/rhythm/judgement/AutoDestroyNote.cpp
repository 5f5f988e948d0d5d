/*
 * Watches for notes that pass the player by, through contacts with this node's collider. A head
 * that arrives ends the song, or in the tutorial pauses and rewinds it; a tail that leaves counts
 * as a miss.
 */
#include "game/rhythm/judgement/AutoDestroyNote.h"

#include "engine/contacts/Collider.h"
#include "game/framework/Observer.h"
#include "game/rhythm/LessonSteps.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/ComboSystem.h"

namespace qv::Tessaline {

void AutoDestroyNote::OnContactEnter(Collider& other) {
  if (other.GetNode()->tag != lane::kHeadTag) return;
  if (songManager->isTutorial) {
    Notify(ObserverNameEvent::UPDATE_TEXT_TUTORIAL, TextStepTutorialIndex::Remind);
    Note* note = other.GetNode()->Get<Note>();
    // The missed note becomes its lane's current one, so the note area points at it when the
    // tutorial resumes.
    note->parentTrack->noteArea->currentNote = note;
    songManager->PauseSong();
    songManager->RollbackTutorialNote();
  } else if (!songManager->isGodMode && !songManager->songPaused) {
    songManager->StopSong(false);
  }
}

void AutoDestroyNote::OnContactLeave(Collider& other) {
  if (other.GetNode()->tag != lane::kTailTag) return;
  Note* note = other.GetNode()->GetInParent<Note>();
  // A tail without a note above it has nothing to ask for its place, so the miss goes straight to
  // the combo.
  if (!note) return songManager->comboSystem->AddCombo(false, TrackComboIndex::Miss, 0);
  // A rewind draws the tail out on the side that it came from.
  if (note->IsPast(*GetNode()->Get<Collider>())) note->MissUntouched();
}

}  // namespace qv::Tessaline
