#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct ArenaRewardData {
  std::string arenaID;
  int trophyUnlock = 0;
  /// "<item or card id>:<amount>".
  std::string reward;
  bool isCard = false;
  QV_FIELDS(arenaID, trophyUnlock, reward, isCard)

  std::string ItemReward() const;
  int RewardValue() const;
};

struct ConfigArenaReward : ZrDataTable<ArenaRewardData> {
  QV_FIELDS(records)

  static const ConfigArenaReward* Instance();

  std::vector<const ArenaRewardData*> GetListArenaRewardByArenaID(std::string_view arenaID) const;
  /// The rewards of this arena and of all earlier ones.
  std::vector<const ArenaRewardData*> GetAllRewardByArenaID(std::string_view arenaID) const;
  /// The first reward that these trophies reach, or null.
  const ArenaRewardData* GetArenaRewardDataByTrophy(int trophies) const;
};

}  // namespace qv
