#pragma once

#include <string>
#include <vector>

#include "game/data/chart/MidiNote.h"

namespace qv::Tessaline {

/// With this `referenceRootOctave`, a mapping's codes are the chart's own.
inline constexpr int kPlainRootOctave = 4;

/// Says which lane takes a note.
struct MidiTrackMapping {
  struct Track {
    NoteName noteTarget = NoteName::C;
    int noteOctave = 0;
    QV_FIELDS(noteTarget, noteOctave)
  };

  int referenceRootOctave = kPlainRootOctave;
  bool ignoreOctave = false;
  /// One for each lane, in lane order.
  std::vector<Track> mapping;
  QV_FIELDS(referenceRootOctave, ignoreOctave, mapping)

  bool CompareMidiMapping(const Track& target, const MidiNote& note) const;
};

/// Says which template a note is made from.
struct NotePrefabMapping {
  struct PrefabPoolEntry {
    /// The template's path; empty when it is missing.
    std::string prefab;
    int poolSize = 10;
    QV_FIELDS(prefab, poolSize)
  };

  struct NoteMap {
    int notePrefabIndex = 0;
    NoteName noteName = NoteName::C;
    int noteOctave = 0;
    QV_FIELDS(notePrefabIndex, noteName, noteOctave)
  };

  int referenceRootOctave = kPlainRootOctave;
  bool ignoreOctave = false;
  bool ignoreName = false;
  std::vector<PrefabPoolEntry> notesPrefab;
  std::vector<NoteMap> mapping;
  QV_FIELDS(referenceRootOctave, ignoreOctave, ignoreName, notesPrefab, mapping)

  bool CompareNoteMapping(const NoteMap& target, const MidiNote& note) const;
  /// An index into `notesPrefab`; 0 for a note that no entry matches.
  int GetNoteType(const MidiNote& note) const;
  /// The first template stands in for a missing one.
  std::string GetNotePrefab(const MidiNote& note) const;
};

}  // namespace qv::Tessaline
