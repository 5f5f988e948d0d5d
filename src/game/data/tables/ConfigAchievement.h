/*
 * Describes the rows of the mission table and a lookup by id, which returns a reference, so
 * callers have no null to test for.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct AchievementData {
  int id = 0;
  std::string strTitle;
  std::string spriteIcon;
  int maxValue = 1;
  std::string idItem;
  int valueReward = 5;
  // A new field must be added here too, or it is not read.
  QV_FIELDS(id, strTitle, spriteIcon, maxValue, idItem, valueReward)
};

/// The missions that every song carries.
struct ConfigAchievement {
  std::vector<AchievementData> lsAchievemetnDatas;
  QV_FIELDS(lsAchievemetnDatas)

  static const ConfigAchievement* Instance();

  const AchievementData& GetAchievementDataById(int id) const;
};

}  // namespace qv
