/*
 * Folds match results into lifetime totals and streaks, and grades the player from them. Levels
 * are not stored: every query recomputes the averages and rates from the totals, so these must
 * stay consistent with each other. Abandoned matches count towards some totals only, which is how
 * quitting lowers the completion rate.
 */
#include "game/data/profile/PlayerProfile.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/data/profile/PerformanceResult.h"

namespace qv {
namespace {

// Rates run from 0 to 1 and the average score to 100, so the parts add up to at most 60 + 30 + 10
// = 100.
constexpr float kAverageScoreWeight = 0.6f;
constexpr float kPerfectRateWeight = 30;
constexpr float kCompletionWeight = 10;
/// The score at which each level after `Newcomer` begins.
constexpr std::array kLevelScores = {20.f, 40.f, 55.f, 70.f, 85.f};

float Ratio(float part, int64_t whole) { return whole > 0 ? part / static_cast<float>(whole) : 0; }

PlayerLevel LevelOf(const PlayerLevelInfo& info) {
  if (info.CompletedMatches == 0) return PlayerLevel::Newcomer;
  const float score = kAverageScoreWeight * info.AverageScore + kPerfectRateWeight * info.PerfectRate +
                      kCompletionWeight * info.CompletionRate;
  Log::Info("avgScore:{:.1f} perfectRatio:{:.2f} completion:{:.2f} levelScore:{:.1f}", info.AverageScore,
            info.PerfectRate, info.CompletionRate, score);
  // The number of starts reached is the level's value: 54.9 passes two and gives Intermediate, 55
  // passes three and gives Skilled. The starts must stay ascending, and one fewer than the levels.
  return static_cast<PlayerLevel>(std::ranges::upper_bound(kLevelScores, score) - kLevelScores.begin());
}

}  // namespace

void PlayerProfile::AddMatchResult(const PerformanceResult& result, bool isWin) {
  ++TotalMatches;
  TotalPerfect += result.Perfect;
  TotalGreat += result.Great;
  TotalCool += result.Cool;
  TotalTapMiss += result.TapMiss;
  TotalMiss += result.Miss;
  AllTimeMaxCombo = std::max(AllTimeMaxCombo, result.MaxCombo);

  // The notes and combo above still count, but the score and completion do not. Both streaks of
  // finished matches end here.
  if (result.IsAbandoned) {
    ++AbandonStreak;
    ConsecutiveCompletes = ConsecutiveLosses = 0;
    return;
  }
  AbandonStreak = 0;
  ++CompletedMatches;
  CumulativeSkillScore += result.SkillScore;
  ConsecutiveCompletes = isWin ? ConsecutiveCompletes + 1 : 0;
  ConsecutiveLosses = isWin ? 0 : ConsecutiveLosses + 1;
}

PlayerLevel PlayerProfile::GetPlayerLevel() const { return GetLevelInfo().Level; }

PlayerLevelInfo PlayerProfile::GetLevelInfo() const {
  // Summed in 64 bits, since the int totals together could overflow.
  const int64_t notes = int64_t{TotalPerfect} + TotalGreat + TotalCool + TotalTapMiss + TotalMiss;
  PlayerLevelInfo info{
      .AverageScore = Ratio(CumulativeSkillScore, CompletedMatches),
      .CompletionRate = Ratio(static_cast<float>(CompletedMatches), TotalMatches),
      .PerfectRate = Ratio(static_cast<float>(TotalPerfect), notes),
      .AllTimeMaxCombo = AllTimeMaxCombo,
      .TotalMatches = TotalMatches,
      .CompletedMatches = CompletedMatches,
  };
  info.Level = LevelOf(info);
  return info;
}

PlayerLevel PlayerProfile::GetEffectiveLevel(int manualOverride) const {
  // An override replaces the easing for losses altogether. Intermediate (2) after three losses
  // gives -1, raised to Newcomer; with an override of 1 it gives Skilled.
  const int shift = manualOverride != 0 ? manualOverride : -std::max(ConsecutiveLosses, 0);
  return static_cast<PlayerLevel>(std::max(static_cast<int>(GetPlayerLevel()) + shift, 0));
}

}  // namespace qv
