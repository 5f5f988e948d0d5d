#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/data/GameEnums.h"

namespace qv {

enum class BackgroundTheme { Normal, Good, Perfect };

struct ConfigStreakComboData {
  /// The hits that this step of the combo lasts.
  int number = 0;
  Color color;
  QV_FIELDS(number, color)
};

struct ConfigStreakData {
  int id = 0;
  SongType songType = SongType::Normal;
  int maxScore = 0;
  std::vector<int> lsTargetScores;
  int maxStreakMultiplier = 0;
  /// The hits that fill each streak level.
  std::vector<int> lsPerfectCountPerStreak;
  std::vector<BackgroundTheme> lsBackgroundThemes;
  /// The medal marks, as fractions of `maxScore`.
  std::vector<float> lsPercentStreakBars;
  QV_FIELDS(id, songType, maxScore, lsTargetScores, maxStreakMultiplier, lsPerfectCountPerStreak, lsBackgroundThemes,
            lsPercentStreakBars)
};

/// `lsConfigStreakDatas` is in song-type order.
struct ConfigStreak {
  std::vector<Color> lsColorStreak;
  std::vector<ConfigStreakComboData> lsConfigStreakComboDatas;
  std::vector<ConfigStreakData> lsConfigStreakDatas;
  QV_FIELDS(lsColorStreak, lsConfigStreakComboDatas, lsConfigStreakDatas)

  static const ConfigStreak* Instance();

  const ConfigStreakData& GetConfigStreakBySongType(SongType songType) const;
  const ConfigStreakComboData& GetConfigStreakComboByNumber(int combo) const;
  /// The hits that fill the first `level` streak levels.
  int GetTotalStreakByLevel(int level, SongType songType) const;
  /// The number of streak levels.
  int GetCountPerfectStreak(SongType songType) const;
  int GetTotalStreak(SongType songType) const;
};

}  // namespace qv
