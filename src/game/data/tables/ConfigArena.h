#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct ArenaData {
  std::string arenaID;
  std::string arenaName;
  double recommentTalent = 0;
  /// "<won>:<lost>", the loss written negative.
  std::string trophyWinLose;
  int trophyUnlock = 0;
  std::string reward;
  std::string spriteArena;
  /// The card ids that the arena unlocks, joined by ",".
  std::string characterUnlockData;
  std::string songUnclockData;
  QV_FIELDS(arenaID, arenaName, recommentTalent, trophyWinLose, trophyUnlock, reward, spriteArena, characterUnlockData,
            songUnclockData)

  int TrophyWin() const;
  int TroyphyLose() const;
  std::string ItemReward() const;
  std::string RewardValue() const;
};

/// The arenas in progression order. An unknown id stands for the first.
struct ConfigArena : ZrDataTable<ArenaData> {
  QV_FIELDS(records)

  static const ConfigArena* Instance();

  const ArenaData& GetArenaDataById(std::string_view arenaID) const;
  int GetArenaIndexByID(std::string_view arenaID) const;
  /// The last arena is its own successor.
  const ArenaData& GetNextArena(std::string_view arenaID) const;
  /// The cards of the player's arena, then those of each earlier one.
  std::vector<std::string> GetIdCardByArena() const;
  /// The ids from the first arena up to this one.
  std::vector<std::string> GetListArenaIDs(std::string_view arenaID) const;
  bool CheckEpicCardInUnlockedArena(std::string_view arenaID) const;
};

}  // namespace qv
