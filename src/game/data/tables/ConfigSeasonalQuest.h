#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/DirectionQuestEnum.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct SeasonalQuestData {
  int id = 0;
  /// "{0}" stands for the target.
  std::string description;
  /// The target is a draw from `minTarget` to below `maxTarget`, times `deltaTarget`.
  int minTarget = 0;
  int maxTarget = 0;
  int deltaTarget = 0;
  int tokenReward = 0;
  std::string spriteIcon;
  DirectionQuestEnum directionQuest = DirectionQuestEnum::Shop_Treasure;
  QV_FIELDS(id, description, minTarget, maxTarget, deltaTarget, tokenReward, spriteIcon, directionQuest)
};

struct ConfigSeasonalQuest : ZrDataTable<SeasonalQuestData> {
  QV_FIELDS(records)

  static const ConfigSeasonalQuest* Instance();

  const SeasonalQuestData& GetSeasonalQuestById(int id) const;
  /// Up to `count` different quests that the player does not hold.
  std::vector<const SeasonalQuestData*> GetRandomSeasonalQuests(int count) const;
};

}  // namespace qv
