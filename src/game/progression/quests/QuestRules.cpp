/*
 * Tells from the save whether a quest, a season level or an achievement can be claimed, and
 * formats the season's time. Daily and seasonal quests share one test built on StatusOfQuest, so a
 * quest already claimed doesn't count.
 */
#include "game/progression/quests/QuestRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Lists.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/text/TimeLeft.h"

namespace qv {
namespace {

constexpr int kHoursPerDay = 24;

bool HasQuestToClaim(const auto& quests) {
  return std::ranges::any_of(quests,
                             [](const auto& quest) { return StatusOfQuest(*quest) == StatusAchievementItem::Claim; });
}

}  // namespace

const LevelSeasonalData* CurrentSeasonLevel(const GameSave& save) {
  const auto& season = RemoteConfigManager::seasonalEventData;
  // The season and the index are checked before the access. The result points into the remote
  // config's data, and the caller doesn't own it.
  return season && HasIndex(season->levels, save.levelSeasonalQuest) ? &season->levels[save.levelSeasonalQuest]
                                                                     : nullptr;
}

bool HasDailyQuestToClaim(const GameSave& save) { return HasQuestToClaim(save.lsDailyQuestSaveDatas); }

bool HasSeasonalQuestToClaim(const GameSave& save) { return HasQuestToClaim(save.lsSeasonalQuestSaveDatas); }

bool HasSeasonLevelToClaim(const GameSave& save) {
  const LevelSeasonalData* level = CurrentSeasonLevel(save);
  // No current level means nothing to claim; progress equal to exp is enough.
  return level && save.progressLevelSeasonalQuest >= level->exp;
}

bool HasAchievementToClaim(const GameSave& save) {
  return std::ranges::any_of(save.lsAchievementGameSaveDatas, &AchievementGameSaveData::claimReward);
}

std::string SeasonLengthText(double seconds) {
  const TimeLeft left(seconds);
  // The hours are a total, not a remainder: 316 hours give 13 days and 4 hours.
  return fmt::format("{:02}d{:02}h{:02}m", left.hours / kHoursPerDay, left.hours % kHoursPerDay, left.minutes);
}

std::string SeasonCountdownText(double seconds) {
  const TimeLeft left(seconds);
  // 23 hours still show as a clock, while 24 give "01d 00h".
  if (left.hours < kHoursPerDay) return left.ClockText();
  return fmt::format("{:02}d {:02}h", left.hours / kHoursPerDay, left.hours % kHoursPerDay);
}

}  // namespace qv
