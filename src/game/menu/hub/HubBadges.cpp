/*
 * Works out from the save and the config tables whether arena, quest or login rewards are waiting,
 * without changing the save.
 */
#include "game/menu/hub/HubBadges.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArenaReward.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/progression/quests/QuestRules.h"

namespace qv {

bool HasArenaRewardToClaim(const GameSave& save) {
  return std::ranges::any_of(ConfigArenaReward::Instance()->GetAllRewardByArenaID(save.arenaID), [&](auto* reward) {
    // Claims are kept by trophy threshold: with 250 trophies and 100 claimed, a reward at 200
    // counts and one at 300 doesn't.
    return reward->trophyUnlock <= save.trophy && !Contains(save.lsRewardArenaClaimed, reward->trophyUnlock);
  });
}

bool HasQuestRewardToClaim(const GameSave& save) {
  if (HasAchievementToClaim(save)) return true;
  // Achievements count regardless; the checks below need both the quest feature and seasonal event
  // data.
  if (!ConfigDefault::Instance()->isShowQuestFeature || !RemoteConfigManager::seasonalEventData) return false;
  return HasSeasonLevelToClaim(save) || HasDailyQuestToClaim(save) || HasSeasonalQuestToClaim(save);
}

bool HasLoginRewardToClaim(const GameSave& save) {
  // The day is looked up as text, day 3 as "3".
  return !Contains(save.saveClaimLoginReward, std::to_string(save.currentDateLogin));
}

}  // namespace qv
