#pragma once

#include <span>

namespace qv {

struct ConfigStreakData;

/// One side's run of combo hits. `levels` holds the hits that fill each level.
struct Streak {
  using Levels = std::span<const int>;

  /// The hits within the level. On the top level it stops one past full.
  int curStreak = 0;
  /// From 0.
  int curLevelStreak = 0;
  int totalStreak = 0;

  void Add(Levels levels);
  /// Empties the level and drops one, unless it was a full top level.
  void Lose(Levels levels);
  /// Of the whole bar, in which every level has an equal share.
  float Progress(Levels levels) const;
};

/// What a note is worth, so that a flawless run with its stage bonuses comes to the rules' `maxScore`.
float ScorePerNote(const ConfigStreakData& rules, float beatToScore);

}  // namespace qv
