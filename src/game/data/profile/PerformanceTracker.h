#pragma once

#include "engine/core/Callback.h"
#include "game/data/profile/PerformanceResult.h"

namespace qv {
namespace Tessaline {
class Note;
}

/// Counts the player's judged notes over one match.
class PerformanceTracker {
 public:
  void AddResult(Tessaline::Note* note, NoteResult result);
  /// The player quit the battle.
  void SetAbandoned() { _isAbandoned = true; }
  void SetTotalNotes(int total) { _totalNotes = total; }
  PerformanceResult GetResult() const;

  /// Hears each result. A battle against the simulating bot sets it, so that the bot can answer the note.
  Callback<Tessaline::Note*, NoteResult> onUserNote;

 private:
  float SkillScore() const;
  PlayerType ResolvePlayerType(float skillScore) const;

  int _perfect = 0;
  int _great = 0;
  int _cool = 0;
  int _tapMiss = 0;
  int _miss = 0;
  int _currentCombo = 0;
  int _maxCombo = 0;
  int _totalNotes = 0;
  int _playedNotes = 0;
  bool _isAbandoned = false;
};

}  // namespace qv
