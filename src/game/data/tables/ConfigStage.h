/*
 * Describes each arena's stage: its sprite and its separate positions in the menus and in the
 * match.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace qv {

struct StageData {
  std::string arenaID;
  std::string spriteStage;
  Vec3 posStageUI{};
  Vec3 posStageGameplay{};
  QV_FIELDS(arenaID, spriteStage, posStageUI, posStageGameplay)
};

struct ConfigStage {
  std::vector<StageData> lsStageDatas;
  QV_FIELDS(lsStageDatas)

  static const ConfigStage* Instance();

  // An empty table gives a record with empty names and zero positions.
  const StageData& GetStageDataByArenaID(std::string_view arenaID) const;
};

}  // namespace qv
