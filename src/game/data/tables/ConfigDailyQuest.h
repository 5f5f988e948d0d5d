#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/DirectionQuestEnum.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct DailyQuestData {
  int id = 0;
  /// "{0}" stands for the target.
  std::string description;
  /// The first arena in which it is drawn.
  std::string arenaID;
  int target = 0;
  int tokenReward = 0;
  std::string spriteIcon;
  DirectionQuestEnum directionQuest = DirectionQuestEnum::Shop_Treasure;
  QV_FIELDS(id, description, arenaID, target, tokenReward, spriteIcon, directionQuest)
};

struct ConfigDailyQuest : ZrDataTable<DailyQuestData> {
  QV_FIELDS(records)

  static const ConfigDailyQuest* Instance();

  const DailyQuestData& GetDailyQuestByID(int id) const;
  /// Up to `count` different quests that are open in the player's arena.
  std::vector<const DailyQuestData*> GetRandomDailyQuest(int count) const;
};

}  // namespace qv
