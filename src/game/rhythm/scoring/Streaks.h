#pragma once

#include "engine/scene/Component.h"

namespace qv::Tessaline {

/// What the scoring asks of the streaks, which are kept by a component on the song manager's node. As it stands, it
/// keeps none.
class Streaks : public Component {
 public:
  /// What a note's score is multiplied by: 1 without a streak.
  virtual int CurLevelStreak() const { return 1; }
  virtual int CurLevelStreakBot() const { return 1; }

  /// The song manager has a new default chart.
  virtual void SetScorePerNote() {}
  virtual void AddStreak() {}
  virtual void ResetStreak() {}
  virtual void AddStreakBot() {}
  virtual void ResetStreakBot() {}
  virtual void ForceResetStreak() {}
};

}  // namespace qv::Tessaline
