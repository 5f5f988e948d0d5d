#pragma once

namespace qv::Tessaline {

/// What decides the kind that a chart's note is spawned as.
struct SpawnRules {
  /// The player has not been taught to swipe yet.
  bool replacesSwipes = false;
  /// This note's beat is one of the play's coin beats, outside a battle.
  bool keepsCoin = false;
  bool isFever = false;
};

/// From a chart's `NoteCode` to one that has a template.
int SpawnedCode(int code, const SpawnRules& rules);

}  // namespace qv::Tessaline
