/*
 * Chooses the sound record for a note, either by its action alone or also by its kind and lane.
 */
#include "game/data/tables/ConfigSoundNote.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigSoundNote* ConfigSoundNote::Instance() { return LoadTable<ConfigSoundNote>("ConfigSoundNote"); }

const SoundNoteData& ConfigSoundNote::GetSoundNoteDataByNoteAction(NoteAction noteAction) const {
  // The first record with this action wins, whatever its kind or lane.
  return FirstOrFront(lsSoundNoteDatas, &SoundNoteData::noteAction, noteAction);
}

const SoundNoteData& ConfigSoundNote::GetSoundNoteDataByLineIndex(NoteAction noteAction, LineSoundIndex kind,
                                                                  int lane) const {
  const auto* found = FindFirst(lsSoundNoteDatas, [&](const auto& sound) {
    return sound.noteAction == noteAction && sound.lineSoundIndex == kind &&
           (kind == LineSoundIndex::AllLine || sound.indexLine == lane);
  });
  // The fallback is the first record of the whole list, which may belong to another action.
  return found ? *found : FrontOf(lsSoundNoteDatas);
}

}  // namespace qv
