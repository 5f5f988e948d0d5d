#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/GameEnums.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct CardUpgradeData {
  int id = 0;
  std::string rarityID;
  CharacterRarity rarity = CharacterRarity::Common;
  int maxLevel = 0;
  int startLevel = 0;
  /// The labelled copies and coins, joined by "-"; the same at every level.
  std::string upgradeMaterial;
  QV_FIELDS(id, rarityID, rarity, maxLevel, startLevel, upgradeMaterial)

  CharacterRarity GetRarity() const;
  int GetCardUpgradeByLevel(int level) const;
  int GetCoinUpgradeByLevel(int level) const;
};

/// Flat upgrade costs. Level-ups are priced by `ConfigRarity`.
struct ConfigCardUpgrade : ZrDataTable<CardUpgradeData> {
  QV_FIELDS(records)

  static const ConfigCardUpgrade* Instance();

  const CardUpgradeData& GetCardUpgradeDataByRarity(CharacterRarity rarity) const;
};

}  // namespace qv
