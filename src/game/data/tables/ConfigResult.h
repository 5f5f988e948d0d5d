/*
 * Holds the coin rewards by stage, with the tutorial song's reward kept apart from the list.
 */
#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct ConfigResultData {
  int index = 0;
  int stage = 0;
  int coinReward = 0;
  QV_FIELDS(index, stage, coinReward)
};

struct ConfigResult {
  int rewardTutorialSong = 300;
  std::vector<ConfigResultData> lsConfigResultDatas;
  QV_FIELDS(rewardTutorialSong, lsConfigResultDatas)

  static const ConfigResult* Instance();

  // The stage must match exactly; otherwise the first record is given.
  const ConfigResultData& GetConfigResultDataByStage(int stage) const;
};

}  // namespace qv
