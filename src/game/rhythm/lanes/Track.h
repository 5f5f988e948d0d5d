#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/chart/MidiNote.h"

namespace qv {
class AudioSource;
class SpriteRenderer;
}  // namespace qv

namespace qv::Tessaline {

class Note;
class NoteArea;
class TrackManager;

/// One lane. Its +x runs up the screen and its +y to the left; notes move towards smaller x.
class Track : public Component {
 public:
  void ResetTrackPosition();
  void EnableSpriteMask(bool isEnable);
  /// A new, inactive note from the template at that path; null when there is none.
  Note* CreateNote(const std::string& prefab);
  void AttachNote(Note& noteInstance);
  /// The note is leaving play: neither the lane nor its hit area knows it any longer.
  void ForgetNote(Note& note);
  /// These two include a note that is being held.
  void DestoryAllNotes();
  void RecycleAllNotes(TrackManager& manager);
  void ResetTrack();

  void Awake() override;

  Ref<Node> lineArea;
  Ref<NoteArea> noteArea;
  Ref<Node> notesParent;
  /// The lane's share of the song manager's `currnetNotes`, in order of time.
  std::vector<MidiNote*> allNotes;
  /// The first of them that is still to be spawned.
  int nextNote = 0;
  Ref<AudioSource> trackHitAudio;
  /// The notes that are on the lane now, in the order in which they came. The oldest leave first, from the front.
  std::deque<Ref<Note>> runtimeNote;
  Ref<SpriteRenderer> spriteMask;
};

}  // namespace qv::Tessaline
