/*
 * Spawns notes and moves them along the lanes. SetupForNewSong shares the song's notes out among
 * the lanes; UpdateTrack then runs for each moment of the song, spawning those that come within
 * the look-ahead and placing what is on the lanes. With a pool, notes go round between `freeNotes`
 * and the lanes; without one they are all created at the start and destroyed when they leave.
 * Mappings may be overridden for a song and restored afterwards.
 */
#include "game/rhythm/lanes/TrackManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Work.h"
#include "engine/scene/Templates.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/lanes/NoteTextureManager.h"
#include "game/rhythm/lanes/SpawnRules.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {
namespace {

constexpr int kSwipeGuide = 1;
/// The share of the way that a smoothed note covers, once for every lane in a frame.
constexpr float kSmoothingStep = 0.1f;

// Worked out at the moment of spawning, so a fever that starts later does not change notes already
// on the lanes.
SpawnRules RulesFor(const MidiNote& note, const SongManager& song) {
  const std::vector<NewGuideData>& guides = RemoteConfigManager::configNewGuideData.guideDatas;
  return {
      .replacesSwipes = !song.match->isChartEditor && HasIndex(guides, kSwipeGuide) &&
                        CurrentSave().countPlayGame < guides[kSwipeGuide].gameplayCount,
      .keepsCoin = !song.match->isPVP && Contains(song.lsRandomCoinNotes, note.beatIndex),
      .isFever = song.isChangeCoinNote && song.match->noteCountSkillTeamA > 0,
  };
}

}  // namespace

void TrackManager::Awake() {
  for (Track* track : GetNode()->GetAllInChildren<Track>()) tracks.emplace_back(track);
  notesPoolParent = GetNode()->AddChild("NotesPool");
  Listen(this, ObserverNameEvent::CHANGE_COLOR_NOTE, &TrackManager::OnChangeColorNote);
}

void TrackManager::Start() {
  if (useNotePool) FillPool();
}

void TrackManager::Init(SongManager* manager) { songManager = manager; }

int TrackManager::GetIndexOfTrack(const Track* track) const { return IndexOf(tracks, track); }

void TrackManager::OnChangeColorNote() { NoteTextureManager::ApplyTextureToAll(pooledNotes, songManager->textureNode); }

void TrackManager::OverrideMapping(const std::optional<MidiTrackMapping>& tracksMapping,
                                   const std::optional<NotePrefabMapping>& prefabMapping) {
  // Reset an earlier override before making another; otherwise that override would be saved here
  // as the mapping to go back to.
  previousMidiTracksMapping = midiTracksMapping;
  previousNotePrefabMapping = notePrefabMapping;
  if (tracksMapping) midiTracksMapping = *tracksMapping;
  if (prefabMapping) notePrefabMapping = *prefabMapping;
}

void TrackManager::ResetMappingOverride() {
  // The exchange empties the saved value, so a second reset in a row changes nothing.
  if (auto previous = std::exchange(previousMidiTracksMapping, {})) midiTracksMapping = std::move(*previous);
  if (auto previous = std::exchange(previousNotePrefabMapping, {})) notePrefabMapping = std::move(*previous);
}

void TrackManager::FillPool() {
  for (int noteType = 0; noteType < Count(notePrefabMapping.notesPrefab); ++noteType) {
    for (int i = 0; i < notePrefabMapping.notesPrefab[noteType].poolSize; ++i) {
      // Added in front while GetUnUsedNote takes from the back: notes made in the order A, B, C
      // are handed out in that order.
      if (Note* note = GetNewNoteObject(noteType)) FreeNotesOf(noteType).emplace_front(note);
    }
  }
}

std::deque<Ref<Note>>& TrackManager::FreeNotesOf(int noteType) {
  // Growing the outer vector can move the deques, so a reference from this method must not be kept
  // across a call with a higher type.
  if (!HasIndex(freeNotes, noteType)) freeNotes.resize(noteType + 1);
  return freeNotes[noteType];
}

Note* TrackManager::GetNewNoteObject(int noteType) {
  const auto& prefabs = notePrefabMapping.notesPrefab;
  Note* note = HasIndex(prefabs, noteType) ? Note::Create(prefabs[noteType].prefab, notesPoolParent) : nullptr;
  if (!note) {
    Log::Error("The prefab type index at {} shouldn't be null, please check the NotePrefabMapping asset", noteType);
    return nullptr;
  }
  note->noteType = noteType;
  pooledNotes.emplace_back(note);
  return note;
}

Note* TrackManager::GetUnUsedNote(int noteType) {
  std::deque<Ref<Note>>& free = FreeNotesOf(noteType);
  Note* note = nullptr;
  // A note that was destroyed meanwhile leaves an empty reference behind.
  while (!note && !free.empty()) {
    note = free.back().Get();
    free.pop_back();
    Work::Count(1);
  }
  // The pool has no upper limit: when the free list runs out, a new note is made and joins
  // `pooledNotes`.
  if (!note) note = GetNewNoteObject(noteType);
  if (note) note->inUse = true;
  return note;
}

void TrackManager::ResetNoteToPool(Node* noteObject) {
  Note* note = noteObject->Get<Note>();
  if (!note) return;
  // GetUnUsedNote sets `inUse`. Testing it keeps a note that is not in use from being listed as
  // free by this call.
  if (note->inUse) FreeNotesOf(note->noteType).emplace_back(note);
  noteObject->SetActive(false);
  note->ResetForPool();
  noteObject->SetParent(notesPoolParent);
  noteObject->SetLocalPosition({});
}

void TrackManager::RemoveNote(Note& note) { useNotePool ? ResetNoteToPool(note.GetNode()) : note.Destroy(); }

void TrackManager::SetupForNewSong() {
  // Runs first because recycling finds the old notes among the lanes' children, where new ones
  // would be caught as well.
  ClearAllTracks();
  for (int lane = 0; lane < Count(tracks); ++lane) AssignNotes(lane);
  if (!useNotePool) CreateAllNoteNow();
}

void TrackManager::AssignNotes(int lane) {
  Track& track = *tracks[lane];
  track.allNotes.clear();
  track.nextNote = 0;
  if (!HasIndex(midiTracksMapping.mapping, lane)) return Log::Info("Mapping has not enough track count!");
  for (MidiNote& note : songManager->currnetNotes) {
    // The lane keeps pointers into `currnetNotes`, so that list must not be resized or replaced
    // until the notes are assigned again.
    if (midiTracksMapping.CompareMidiMapping(midiTracksMapping.mapping[lane], note)) track.allNotes.push_back(&note);
  }
  // UpdateNoteInPool stops at the first note that is too far ahead, which needs this order. Being
  // stable, the sort leaves notes of equal time in chart order.
  std::ranges::stable_sort(track.allNotes, {}, &MidiNote::time);
}

void TrackManager::CreateAllNoteNow() {
  for (Track* track : tracks) {
    for (const MidiNote* chartNote : track->allNotes) {
      if (Note* note = track->CreateNote(notePrefabMapping.GetNotePrefab(*chartNote))) InitNote(*note, *chartNote);
    }
  }
}

void TrackManager::ClearAllTracks() {
  for (Track* track : tracks) {
    useNotePool ? track->RecycleAllNotes(*this) : track->DestoryAllNotes();
    track->ResetTrack();
  }
}

void TrackManager::InitNote(Note& newNoteObject, const MidiNote& note) {
  Node& node = *newNoteObject.GetNode();
  // With a beat size of 2, 0.5 seconds a beat and a delay of 1, a note at 3 seconds lies at 2 * 4
  // / 0.5 = 16. MoveLane has shifted the parent back by the same 16 at second 3, so the delay
  // cancels out. MoveNotes replaces this position with its own.
  node.SetLocalPosition({beatSize * (note.time + songManager->delay) / songManager->secPerBeat, 0, 0});
  newNoteObject.songManager = songManager;
  newNoteObject.InitNoteLength(note.noteLength);
  newNoteObject.noteTime = note.time;
  newNoteObject.score = scorePerNote;
  newNoteObject.beatIndex = note.beatIndex;
  newNoteObject.spawnNumber = count;
  node.name = std::to_string(count++);
  // In the other mode MoveNotes activates the note.
  if (syncMode == SyncMode::Track) node.SetActive(true);
  onNoteInit.Invoke(&newNoteObject);
}

void TrackManager::UpdateTrack(float songPosition, float secPerBeat) {
  placedAt = songPosition;
  // Spawning comes first, so that new notes are placed in this same update.
  if (useNotePool) UpdateNoteInPool(songPosition);
  for (Track* track : tracks) {
    if (syncMode == SyncMode::Track) {
      MoveLane(*track, songPosition, secPerBeat);
    } else {
      MoveNotes(*track, songPosition, secPerBeat);
    }
  }
}

Vec3 TrackManager::TravelBetween(const Track& track, double from, double to) const {
  const double secPerBeat = songManager->secPerBeat;
  if (secPerBeat <= 0) return Vec3(0);
  const auto along = static_cast<float>(-beatSize * (to - from) / secPerBeat);
  // The w of 0 leaves out the parent's translation, so the result is a displacement that takes on
  // the lane's rotation and scale. With a beat size of 2 and 0.5 seconds a beat, half a second
  // gives -2 along the lane.
  return Vec3(track.notesParent->WorldMatrix() * Vec4(along, 0, 0, 0));
}

void TrackManager::UpdateNoteInPool(float songPosition) {
  for (Track* track : tracks) {
    for (; HasIndex(track->allNotes, track->nextNote); ++track->nextNote) {
      MidiNote& chartNote = *track->allNotes[track->nextNote];
      // With a look-ahead of 5 at second 10, notes up to and including second 15 are spawned.
      // `nextNote` stays on the first later one for the next update.
      if (chartNote.time > songPosition + poolLookAheadTime) break;
      chartNote.created = true;
      // Stored in the chart note before its type is looked up, so the template is chosen from the
      // changed note.
      chartNote.noteOctave = SpawnedCode(chartNote.noteOctave, RulesFor(chartNote, *songManager));
      Note* note = GetUnUsedNote(notePrefabMapping.GetNoteType(chartNote));
      // Continuing still advances `nextNote`, so a missing template costs one note and does not
      // hold up the lane.
      if (!note) continue;
      track->AttachNote(*note);
      InitNote(*note, chartNote);
    }
  }
}

void TrackManager::MoveLane(Track& track, float songPosition, float secPerBeat) {
  const float travelled = (songManager->delay + songPosition) / secPerBeat * beatSize;
  Vec3 target{hitOffset + track.lineArea->LocalPosition().x - travelled, 0, 0};
  if (syncSmoothing) {
    const Vec3 from = track.notesParent->LocalPosition();
    // The goal is halved before the step: from 10 towards 6 with a delta of 0.1, the parent heads
    // for 8 and reaches 9.8.
    target = Lerp(from, {(target.x + from.x) / 2, 0, 0}, Clamp01(Time::Delta()));
  }
  track.notesParent->SetLocalPosition(target);
}

void TrackManager::MoveNotes(Track& track, float songPosition, float secPerBeat) {
  // One step that equals a step of 0.1 repeated for each lane: four lanes give 1 - 0.9^4, about
  // 0.34 of the way.
  const float step = syncSmoothing ? 1 - std::pow(1 - kSmoothingStep, static_cast<float>(tracks.size())) : 1;
  for (Note* note : track.runtimeNote) {
    Node& node = *note->GetNode();
    // Activated before it moves, so that a note which is overdue at its spawn still crosses the zones.
    node.SetActive(true);
    if (!note->isMoving) continue;
    // A note reaches `hitOffset` exactly at its time. One second early, with a beat size of 2 and
    // 0.5 seconds a beat, it is 4 further up.
    const Vec3 target{hitOffset - beatSize * (songPosition - note->noteTime) / secPerBeat, 0, 0};
    node.SetLocalPosition(syncSmoothing ? Lerp(node.LocalPosition(), target, step) : target);
  }
}

}  // namespace qv::Tessaline
