#pragma once

#include <string>
#include <vector>

#include "game/data/save/SaveRecords.h"

// What a finished match does to the save. None of these writes it.

namespace qv {

struct PerformanceResult;

/// Songs above this id belong to the tutorial or are still unlisted, and stay out of the player's song lists.
inline constexpr int kLastListedSongId = 299;

enum class SongMission { NoMiss, AllPerfect, WinBattle };

/// One side's judged notes.
struct NoteCounts {
  /// From a result record's list, in which missing counts are 0.
  static NoteCounts Of(std::vector<int> counts);

  /// "Perfect:Great:Cool:Miss", for analytics.
  std::string Details() const;
  bool IsFlawless() const { return miss == 0 && cool == 0 && great == 0; }

  int miss = 0;
  int cool = 0;
  int great = 0;
  int perfect = 0;
};

/// The coin notes collected and, where the mode pays them, the arena's coins for the stage reached.
int MatchCoins(bool isBattle, int coinNotes, int stage);

/// Keeps the result if it is the song's first or its best. A first record stores `firstMedal`.
void RecordBestScore(const SongCompeletedData& result, int firstMedal);

bool IsPlayedThrough(int stage);
void CompleteSongMission(int idSong, SongMission mission);
/// The missions that the counts of a song played to its end fulfil.
void ReportSongMissions(int idSong, const NoteCounts& counts);

/// The achievements and quests of any result. `trophiesWon` counts only when a battle was won.
void SaveAchievement(int medals, int score, bool isBattleWon = false, int trophiesWon = 0);
/// Catches the collection's achievements up with the cards that the player began with.
void SaveAchievementStartGame();

void RecordSkill(const PerformanceResult& performance, bool isWin);
/// Counts a match toward the features that open one after another, once that count has begun.
void CountTowardNewFeatures();

}  // namespace qv
