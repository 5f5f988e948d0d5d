#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/GameEnums.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct RarityData {
  std::string rarityID;
  int maxLevel = 0;
  int startLevel = 0;
  /// One entry for each level-up, joined by "-": the labelled copies and coins, joined by ";".
  std::string updateMaterial;
  QV_FIELDS(rarityID, maxLevel, startLevel, updateMaterial)

  /// The copies and the coins that a level-up costs. `level` counts from `startLevel`; 0 outside the list.
  int GetFlagByLevel(int level) const;
  int GetCoinByLevel(int level) const;
};

struct ConfigRarity : ZrDataTable<RarityData> {
  QV_FIELDS(records)

  static const ConfigRarity* Instance();

  const RarityData& GetRarityDataByID(CharacterRarity rarity) const;
};

}  // namespace qv
