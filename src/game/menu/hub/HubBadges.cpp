#include "game/menu/hub/HubBadges.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArenaReward.h"
#include "game/data/tables/ConfigDefault.h"

namespace qv {
namespace {

bool HasSeasonLevelToClaim(const GameSave& save, const SeasonalEventData& season) {
  return HasIndex(season.levels, save.levelSeasonalQuest) &&
         save.progressLevelSeasonalQuest >= season.levels[save.levelSeasonalQuest].exp;
}

}  // namespace

bool HasArenaRewardToClaim(const GameSave& save) {
  return std::ranges::any_of(ConfigArenaReward::Instance()->GetAllRewardByArenaID(save.arenaID), [&](auto* reward) {
    return reward->trophyUnlock <= save.trophy && !Contains(save.lsRewardArenaClaimed, reward->trophyUnlock);
  });
}

bool HasQuestRewardToClaim(const GameSave& save) {
  if (std::ranges::any_of(save.lsAchievementGameSaveDatas, &AchievementGameSaveData::claimReward)) return true;
  const auto& season = RemoteConfigManager::seasonalEventData;
  if (!ConfigDefault::Instance()->isShowQuestFeature || !season) return false;
  const auto isClaimable = [](const auto& quest) { return quest->progress >= quest->target && !quest->isClaimed; };
  return HasSeasonLevelToClaim(save, *season) || std::ranges::any_of(save.lsDailyQuestSaveDatas, isClaimable) ||
         std::ranges::any_of(save.lsSeasonalQuestSaveDatas, isClaimable);
}

bool HasLoginRewardToClaim(const GameSave& save) {
  return !Contains(save.saveClaimLoginReward, std::to_string(save.currentDateLogin));
}

}  // namespace qv
