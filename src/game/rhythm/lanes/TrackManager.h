#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/chart/NoteMappings.h"

namespace qv::Tessaline {

class Note;
class SongManager;
class Track;

/// Owns the lanes and the pool of notes: it spawns each note ahead of its time and moves it by the song clock.
class TrackManager : public Component {
 public:
  enum class SyncMode {
    /// Each lane moves the parent of its notes.
    Track,
    IndividualNote,
  };

  void Init(SongManager* manager);
  void SetScorePerNote(double value) { scorePerNote = value; }
  double GetScorePerNote() const { return scorePerNote; }
  void UpdateSyncSmoothing(bool smooth) { syncSmoothing = smooth; }
  /// -1 for a lane of another manager.
  int GetIndexOfTrack(const Track* track) const;

  void OverrideMapping(const std::optional<MidiTrackMapping>& tracksMapping,
                       const std::optional<NotePrefabMapping>& prefabMapping);
  void ResetMappingOverride();

  void SetupForNewSong();
  /// Places the lanes for that moment of the song.
  void UpdateTrack(float songPosition, float secPerBeat);
  /// How far, in the world, a moving note of `track` goes while the song runs from `from` to `to`.
  Vec3 TravelBetween(const Track& track, double from, double to) const;
  void ClearAllTracks();

  /// Both are null when the template is missing.
  Note* GetUnUsedNote(int noteType);
  Note* GetNewNoteObject(int noteType);
  void InitNote(Note& newNoteObject, const MidiNote& note);
  void ResetNoteToPool(Node* noteObject);
  /// Takes a note off its lane: back to the pool, or destroyed when there is none.
  void RemoveNote(Note& note);

  void Awake() override;
  void Start() override;

  MidiTrackMapping midiTracksMapping;
  NotePrefabMapping notePrefabMapping;
  /// Where along its lane a note is due.
  float hitOffset = 0;
  /// The lanes' speed, in world units a beat.
  float beatSize = 0;
  /// The moment of the song for which the lanes were last placed.
  float placedAt = 0;
  bool useNotePool = true;
  float poolLookAheadTime = 5;
  SyncMode syncMode = SyncMode::IndividualNote;
  bool syncSmoothing = false;
  Event<Note*> onNoteInit;
  Event<Note*> onNoteTriggered;

  std::vector<Ref<Track>> tracks;
  Ref<SongManager> songManager;
  Ref<Node> notesPoolParent;
  /// Every note that the pool has made, in use or not.
  std::vector<Ref<Note>> pooledNotes;
  /// Those not in use, by note type, the next to be used last. Many notes due together are found at once, and each
  /// lies at an end of the pool's children: the latest to come back at the back, the ones made at the start in front.
  std::vector<std::deque<Ref<Note>>> freeNotes;
  /// How many notes have been set up.
  int count = 0;
  double scorePerNote = 0;

 private:
  void FillPool();
  std::deque<Ref<Note>>& FreeNotesOf(int noteType);
  void AssignNotes(int lane);
  void CreateAllNoteNow();
  void UpdateNoteInPool(float songPosition);
  void MoveLane(Track& track, float songPosition, float secPerBeat);
  void MoveNotes(Track& track, float songPosition, float secPerBeat);
  void OnChangeColorNote();

  std::optional<MidiTrackMapping> previousMidiTracksMapping;
  std::optional<NotePrefabMapping> previousNotePrefabMapping;
};

}  // namespace qv::Tessaline
