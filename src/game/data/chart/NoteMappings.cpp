/*
 * Matches notes to lanes and templates by name and by code. Both mappings compare codes through
 * `SameCode`. For a template, `GetNotePrefab` asks `GetNoteType`, where the first matching entry
 * decides, so the order of `mapping` counts.
 */
#include "game/data/chart/NoteMappings.h"

#include "engine/core/Lists.h"

namespace qv::Tessaline {
namespace {

bool SameCode(int targetCode, int referenceRootOctave, const MidiNote& note) {
  // With a root of 5, a tap (code 4) matches a target of 5. The sum is made in 64 bits so that it
  // cannot overflow.
  return targetCode == int64_t{note.noteOctave} + referenceRootOctave - kPlainRootOctave;
}

}  // namespace

bool MidiTrackMapping::CompareMidiMapping(const Track& target, const MidiNote& note) const {
  return target.noteTarget == note.noteName && (ignoreOctave || SameCode(target.noteOctave, referenceRootOctave, note));
}

bool NotePrefabMapping::CompareNoteMapping(const NoteMap& target, const MidiNote& note) const {
  const bool sameName = target.noteName == note.noteName;
  // Tested before `ignoreName`, so with both switches on the name must still match.
  if (ignoreOctave) return sameName;
  return (sameName || ignoreName) && SameCode(target.noteOctave, referenceRootOctave, note);
}

int NotePrefabMapping::GetNoteType(const MidiNote& note) const {
  for (const NoteMap& entry : mapping) {
    if (CompareNoteMapping(entry, note)) return entry.notePrefabIndex;
  }
  return 0;
}

std::string NotePrefabMapping::GetNotePrefab(const MidiNote& note) const {
  const int type = GetNoteType(note);
  if (HasIndex(notesPrefab, type) && !notesPrefab[type].prefab.empty()) return notesPrefab[type].prefab;
  return notesPrefab.empty() ? std::string() : notesPrefab.front().prefab;
}

}  // namespace qv::Tessaline
