#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/GameEnums.h"

namespace qv {

struct PackGachaData {
  std::string id;
  std::string namePack;
  std::string spritePack;
  int valueGem = 0;
  int valueCoinReward = 0;
  /// One card is drawn for each entry.
  std::vector<CharacterRarity> lsRarities;
  /// The copies granted of each drawn card.
  std::vector<int> lsNumberCards;
  QV_FIELDS(id, namePack, spritePack, valueGem, valueCoinReward, lsRarities, lsNumberCards)
};

struct ArenaPackGachaData {
  std::string arenaID;
  std::vector<PackGachaData> lsPackGachaDatas;
  QV_FIELDS(arenaID, lsPackGachaDatas)
};

struct ConfigPackGacha {
  std::vector<ArenaPackGachaData> lsArenaPackGachaDatas;
  QV_FIELDS(lsArenaPackGachaDatas)

  static const ConfigPackGacha* Instance();

  /// Both fall back to the first pack of the first arena.
  const PackGachaData& GetPackGachaData(std::string_view arenaID, std::string_view idPack) const;
  const std::string& GetPackID(std::string_view arenaID, std::string_view namePart) const;
};

}  // namespace qv
