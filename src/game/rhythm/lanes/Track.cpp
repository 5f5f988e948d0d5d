/*
 * Holds the notes of one lane under a "Notes" child and keeps the list of those in play. Notes
 * enter through AttachNote, from CreateNote or from the track manager's pool, and leave through
 * ForgetNote. Between songs the notes are first destroyed or recycled, then ResetTrack empties the
 * lists and puts the parent back.
 */
#include "game/rhythm/lanes/Track.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/lanes/TrackManager.h"

namespace qv::Tessaline {

void Track::Awake() {
  notesParent = GetNode()->AddChild("Notes");
  trackHitAudio = GetNode()->Get<AudioSource>();
  ResetTrackPosition();
}

void Track::ResetTrackPosition() {
  notesParent->SetPosition(lineArea->Position());
  notesParent->SetLocalEuler({});
  EnableSpriteMask(false);
}

void Track::EnableSpriteMask(bool isEnable) {
  if (spriteMask) spriteMask->SetEnabled(isEnable);
}

Note* Track::CreateNote(const std::string& prefab) {
  Note* note = Note::Create(prefab, notesParent);
  if (!note) return nullptr;
  note->inUse = true;
  AttachNote(*note);
  return note;
}

void Track::AttachNote(Note& noteInstance) {
  noteInstance.GetNode()->SetParent(notesParent);
  // Cleared after the change of parent, so that the note lines up with this lane whatever its
  // angle was before.
  noteInstance.GetNode()->SetLocalEuler({});
  noteInstance.parentTrack = this;
  runtimeNote.emplace_back(&noteInstance);
}

void Track::ForgetNote(Note& note) {
  RemoveOnce(runtimeNote, &note);
  noteArea->ForgetNote(note);
}

void Track::DestoryAllNotes() {
  for (Note* note : GetNode()->GetAllInChildren<Note>(true)) note->Destroy();
}

void Track::RecycleAllNotes(TrackManager& manager) {
  for (Note* note : GetNode()->GetAllInChildren<Note>(true)) manager.ResetNoteToPool(note->GetNode());
}

void Track::ResetTrack() {
  ResetTrackPosition();
  // This drops the references alone; the notes themselves must already have been recycled or
  // destroyed.
  runtimeNote.clear();
  noteArea->ResetNoteArea();
}

}  // namespace qv::Tessaline
