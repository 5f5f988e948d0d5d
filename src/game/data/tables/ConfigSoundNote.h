/*
 * Describes which audio clips belong to a note action, for all lanes together or for a single one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/NoteAction.h"

namespace qv {

enum class LineSoundIndex { AllLine, SingleLine };

struct SoundNoteData {
  std::vector<std::string> audioClips;
  // Decides whether a lookup by lane compares `indexLine`.
  LineSoundIndex lineSoundIndex = LineSoundIndex::AllLine;
  int indexLine = 0;
  NoteAction noteAction = NoteAction::Tap;
  QV_FIELDS(audioClips, lineSoundIndex, indexLine, noteAction)
};

struct ConfigSoundNote {
  std::vector<SoundNoteData> lsSoundNoteDatas;
  QV_FIELDS(lsSoundNoteDatas)

  static const ConfigSoundNote* Instance();

  // Ignores kind and lane, so use the lookup below where single lanes have their own sounds.
  const SoundNoteData& GetSoundNoteDataByNoteAction(NoteAction noteAction) const;
  /// The lane counts only with `SingleLine`.
  const SoundNoteData& GetSoundNoteDataByLineIndex(NoteAction noteAction, LineSoundIndex kind, int lane) const;
};

}  // namespace qv
