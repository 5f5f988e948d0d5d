/*
 * Tallies judged notes into counters and a combo, then derives from them a score and a player
 * type. Nothing resets the counters, so each match needs its own tracker. GetResult computes
 * afresh from the current state, so the total and the abandoned flag must be set before it is
 * called.
 */
#include "game/data/profile/PerformanceTracker.h"

#include <algorithm>

namespace qv {
namespace {

// What each is worth, where a Perfect is 1 and a Miss -1.
constexpr float kGreatWeight = 0.7f;
constexpr float kCoolWeight = 0.4f;
constexpr float kTapMissPenalty = 0.5f;
constexpr float kComboWeight = 0.2f;

constexpr float kMaxScore = 100;
constexpr float kProScore = 80;
constexpr float kCasualScore = 50;
/// Quitting before this share of the song is an interruption, and says nothing about skill.
constexpr float kInterruptedShare = 0.7f;

}  // namespace

void PerformanceTracker::AddResult(Tessaline::Note* note, NoteResult result) {
  ++_playedNotes;
  onUserNote(note, result);

  // In the order of the NoteResult enumerators, which index it. A new enumerator without a counter
  // here would write past the end.
  int* const counts[] = {&_perfect, &_great, &_cool, &_tapMiss, &_miss};
  ++*counts[static_cast<int>(result)];
  const bool isHit = result != NoteResult::TapMiss && result != NoteResult::Miss;
  _currentCombo = isHit ? _currentCombo + 1 : 0;
  _maxCombo = std::max(_maxCombo, _currentCombo);
}

PerformanceResult PerformanceTracker::GetResult() const {
  const float score = SkillScore();
  return {score, ResolvePlayerType(score), _perfect, _great, _cool, _tapMiss, _miss, _maxCombo, _isAbandoned};
}

float PerformanceTracker::SkillScore() const {
  const float notes = std::max(_playedNotes, 1);
  const float accuracy = (_perfect + kGreatWeight * _great + kCoolWeight * _cool) / notes;
  const float penalty = (kTapMissPenalty * _tapMiss + _miss) / notes;
  const float comboBonus = kComboWeight * _maxCombo / notes;
  // With 6 Perfect, 2 Great, 1 TapMiss, 1 Miss and a best combo of 8, this is 100 * (0.74 - 0.15 +
  // 0.16) = 75. A flawless run would reach 120 unclamped.
  return std::clamp(kMaxScore * (accuracy - penalty + comboBonus), 0.f, kMaxScore);
}

PlayerType PerformanceTracker::ResolvePlayerType(float skillScore) const {
  // Without a known total there is no share to compare, so a quitter is then typed by score.
  if (_isAbandoned && _totalNotes > 0 && static_cast<float>(_playedNotes) / _totalNotes < kInterruptedShare) {
    return PlayerType::Interrupted;
  }
  if (skillScore >= kProScore) return PlayerType::Pro;
  return skillScore >= kCasualScore || _tapMiss > _miss ? PlayerType::Casual : PlayerType::Struggling;
}

}  // namespace qv
