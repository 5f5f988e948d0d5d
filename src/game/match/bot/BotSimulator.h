#pragma once

#include <array>

#include "game/data/profile/PerformanceResult.h"
#include "game/match/bot/BotDistributionData.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv {

struct BotNoteResult {
  TrackComboIndex ComboIndex = TrackComboIndex::Miss;
  qv::NoteResult NoteResult = qv::NoteResult::Miss;
  float SkillLevel = 0;
  float BotScore = 0;
  int CurrentCombo = 0;
  int StreakLevel = 0;
  float StreakMultiplier = 0;
};

struct BotSnapshot {
  /// Both run from 0 to 100; `Score` includes the streak's multiplier.
  float Score = 0;
  float RawScore = 0;
  float SkillLevel = 0;
  int Perfect = 0;
  int Great = 0;
  int Cool = 0;
  int TapMiss = 0;
  int Miss = 0;
  int CurrentCombo = 0;
  int MaxCombo = 0;
  int PlayedNotes = 0;
  int StreakLevel = 0;
  float StreakMultiplier = 0;
};

/// The bot that answers each of the player's notes with one of its own, at a skill that follows the player's.
class BotSimulator {
 public:
  static constexpr std::array StreakThresholds{5, 10, 15};
  static constexpr std::array StreakMultipliers{1.f, 1.f, 2.f, 3.f};

  BotSimulator(BotDistributionData data, int totalNotes);

  /// `userCurrentScore` is the player's match score.
  BotNoteResult OnUserNote(NoteResult userResult, float userCurrentScore);
  BotSnapshot GetSnapshot() const { return state_; }
  void SetTotalNotes(int total) { _totalNotes = total; }
  /// The accuracy to expect of the present skill.
  float NormalizedSkill() const;

 private:
  void AdjustSkill(float userCurrentScore);
  NoteResult Roll() const;
  void UpdateStreak(NoteResult result);
  void Apply(NoteResult result);

  BotDistributionData _data;
  BotSnapshot state_;
  int _streakCount = 0;
  float _userRunningAccuracy = 0;
  int _userPlayedNotes = 0;
  int _totalNotes = 0;
};

}  // namespace qv
