#pragma once

#include "engine/core/Fields.h"

namespace qv {

struct PerformanceResult;

enum class PlayerLevel { Newcomer, Beginner, Intermediate, Skilled, Expert, Master };

struct PlayerLevelInfo {
  PlayerLevel Level = PlayerLevel::Newcomer;
  float AverageScore = 0;
  float CompletionRate = 0;
  float PerfectRate = 0;
  int AllTimeMaxCombo = 0;
  int TotalMatches = 0;
  int CompletedMatches = 0;
};

/// The long-term record of how well the player plays, by which the bot is tuned.
struct PlayerProfile {
  void AddMatchResult(const PerformanceResult& result, bool isWin);

  PlayerLevel GetPlayerLevel() const;
  PlayerLevelInfo GetLevelInfo() const;
  /// The level moved by `manualOverride`, or without one lowered by each loss in a row. Only the lower end is bounded.
  PlayerLevel GetEffectiveLevel(int manualOverride = 0) const;

  int TotalMatches = 0;
  int CompletedMatches = 0;
  /// Over the completed matches.
  float CumulativeSkillScore = 0;
  int TotalPerfect = 0;
  int TotalGreat = 0;
  int TotalCool = 0;
  int TotalTapMiss = 0;
  int TotalMiss = 0;
  int AllTimeMaxCombo = 0;
  /// Matches won in a row.
  int ConsecutiveCompletes = 0;
  int AbandonStreak = 0;
  int ConsecutiveLosses = 0;
  QV_FIELDS(TotalMatches, CompletedMatches, CumulativeSkillScore, TotalPerfect, TotalGreat, TotalCool, TotalTapMiss,
            TotalMiss, AllTimeMaxCombo, ConsecutiveCompletes, AbandonStreak, ConsecutiveLosses)
};

}  // namespace qv
