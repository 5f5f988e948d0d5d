/*
 * Answers how long the streak levels and combo steps last, as sums and counts over the streak
 * table.
 */
#include "game/data/tables/ConfigStreak.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Lists.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigStreak* ConfigStreak::Instance() { return LoadTable<ConfigStreak>("ConfigStreak"); }

const ConfigStreakData& ConfigStreak::GetConfigStreakBySongType(SongType songType) const {
  // This goes by the `songType` field, while the totals below go by position, so they agree only
  // while the list is in song-type order.
  return LastOrFront(lsConfigStreakDatas, &ConfigStreakData::songType, songType);
}

const ConfigStreakComboData& ConfigStreak::GetConfigStreakComboByNumber(int combo) const {
  int steps = 0;
  for (const auto& step : lsConfigStreakComboDatas) {
    // With steps of 10, 20 and 30 hits, a combo of 35 uses up the first two and is 5 hits into the
    // third.
    if (step.number > combo) continue;
    combo -= step.number;
    ++steps;
  }
  return AtOrLast(lsConfigStreakComboDatas, steps);
}

int ConfigStreak::GetTotalStreakByLevel(int level, SongType songType) const {
  const auto& levels = AtOrLast(lsConfigStreakDatas, static_cast<int>(songType)).lsPerfectCountPerStreak;
  // The clamp keeps the sum inside the list: with levels of 10, 20 and 30 hits, level 2 gives 30,
  // level 9 gives 60 and level -1 gives 0.
  return std::accumulate(levels.begin(), levels.begin() + std::clamp(level, 0, GetCountPerfectStreak(songType)), 0);
}

int ConfigStreak::GetCountPerfectStreak(SongType songType) const {
  return Count(AtOrLast(lsConfigStreakDatas, static_cast<int>(songType)).lsPerfectCountPerStreak);
}

int ConfigStreak::GetTotalStreak(SongType songType) const {
  return GetTotalStreakByLevel(GetCountPerfectStreak(songType), songType);
}

}  // namespace qv
