/*
 * Walks one side's combo up and down a table of hits per level, and prices a note so that
 * multipliers and bonuses fit under the maximum score; the table needs at least one level.
 */
#include "game/match/streaks/Streak.h"

#include <numeric>

#include "engine/core/Lists.h"
#include "game/data/tables/ConfigStreak.h"

namespace qv {
namespace {

constexpr int kStageBonuses = 10000;
constexpr float kTopMultiplier = 3;
constexpr float kPerfectFactor = 1.25f;

}  // namespace

void Streak::Add(Levels levels) {
  ++totalStreak;
  const int needed = levels[curLevelStreak];
  if (curStreak <= needed) ++curStreak;
  if (curStreak >= needed && curLevelStreak < Count(levels) - 1) {
    curStreak = 0;
    ++curLevelStreak;
  }
}

void Streak::Lose(Levels levels) {
  const bool isFull = curLevelStreak == Count(levels) - 1 && curStreak >= levels.back();
  if (curLevelStreak > 0 && !isFull) --curLevelStreak;
  curStreak = 0;
  // The total restarts from the hits of the levels still held: with levels of 10, 20 and 30, a
  // miss part way through the third leaves level index 1 and a total of 10.
  totalStreak = std::reduce(levels.begin(), levels.begin() + curLevelStreak);
}

float Streak::Progress(Levels levels) const {
  const float share = 1 / static_cast<float>(levels.size());
  return share * static_cast<float>(curLevelStreak) +
         share * static_cast<float>(curStreak) / static_cast<float>(levels[curLevelStreak]);
}

float ScorePerNote(const ConfigStreakData& rules, float beatToScore) {
  int hitsBelowTop = 0;
  int worthBelowTop = 0;
  // A hit counts once at index 0 and twice at index 1: with 10, 20 and 30, the first 30 hits are
  // worth 10 + 40 = 50, and the rest count three times.
  for (int level = 0; level < Count(rules.lsPerfectCountPerStreak) - 1; ++level) {
    hitsBelowTop += rules.lsPerfectCountPerStreak[level];
    worthBelowTop += rules.lsPerfectCountPerStreak[level] * (level + 1);
  }
  const float worth =
      (beatToScore - static_cast<float>(hitsBelowTop)) * kTopMultiplier + static_cast<float>(worthBelowTop);
  return static_cast<float>(rules.maxScore - kStageBonuses) / (worth * kPerfectFactor);
}

}  // namespace qv
