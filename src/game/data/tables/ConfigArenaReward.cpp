/*
 * Filters the reward table by arena or by trophies and cuts the packed reward text into item and
 * amount. The cumulative lookup takes the arena order from `ConfigArena`, so both tables must use
 * the same arena ids.
 */
#include "game/data/tables/ConfigArenaReward.h"

#include "engine/core/Lists.h"
#include "game/data/Pieces.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigArenaReward* ConfigArenaReward::Instance() { return LoadTable<ConfigArenaReward>("ConfigArenaReward"); }

std::vector<const ArenaRewardData*> ConfigArenaReward::GetListArenaRewardByArenaID(std::string_view arenaID) const {
  return FindAll(records, [&](const auto& reward) { return reward.arenaID == arenaID; });
}

std::vector<const ArenaRewardData*> ConfigArenaReward::GetAllRewardByArenaID(std::string_view arenaID) const {
  const auto arenas = ConfigArena::Instance()->GetListArenaIDs(arenaID);
  return FindAll(records, [&](const auto& reward) { return Contains(arenas, reward.arenaID); });
}

const ArenaRewardData* ConfigArenaReward::GetArenaRewardDataByTrophy(int trophies) const {
  // Row order decides between several reached rewards: with thresholds 300, 200, 100 a count of
  // 250 gives the 200 row.
  return FindFirst(records, [&](const auto& reward) { return reward.trophyUnlock <= trophies; });
}

std::string ArenaRewardData::ItemReward() const { return std::string(Piece(reward, ':', 0)); }

int ArenaRewardData::RewardValue() const { return IntOf(Piece(reward, ':', 1)); }

}  // namespace qv
