#include "game/progression/quests/QuestRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Lists.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"

namespace qv {
namespace {

bool HasQuestToClaim(const auto& quests) {
  return std::ranges::any_of(quests,
                             [](const auto& quest) { return StatusOfQuest(*quest) == StatusAchievementItem::Claim; });
}

struct TimeLeft {
  explicit TimeLeft(double time) {
    const auto whole = static_cast<int64_t>(std::max(time, 0.0));
    seconds = whole % 60;
    minutes = whole / 60 % 60;
    hours = whole / 3600 % 24;
    days = whole / 3600 / 24;
  }

  int64_t days, hours, minutes, seconds;
};

}  // namespace

const LevelSeasonalData* CurrentSeasonLevel(const GameSave& save) {
  const auto& season = RemoteConfigManager::seasonalEventData;
  return season && HasIndex(season->levels, save.levelSeasonalQuest) ? &season->levels[save.levelSeasonalQuest]
                                                                     : nullptr;
}

bool HasDailyQuestToClaim(const GameSave& save) { return HasQuestToClaim(save.lsDailyQuestSaveDatas); }

bool HasSeasonalQuestToClaim(const GameSave& save) { return HasQuestToClaim(save.lsSeasonalQuestSaveDatas); }

bool HasSeasonLevelToClaim(const GameSave& save) {
  const LevelSeasonalData* level = CurrentSeasonLevel(save);
  return level && save.progressLevelSeasonalQuest >= level->exp;
}

bool HasAchievementToClaim(const GameSave& save) {
  return std::ranges::any_of(save.lsAchievementGameSaveDatas, &AchievementGameSaveData::claimReward);
}

std::string SeasonLengthText(double seconds) {
  const TimeLeft left(seconds);
  return fmt::format("{:02}d{:02}h{:02}m", left.days, left.hours, left.minutes);
}

std::string SeasonCountdownText(double seconds) {
  const TimeLeft left(seconds);
  if (left.days > 0) return fmt::format("{:02}d {:02}h", left.days, left.hours);
  return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

}  // namespace qv
