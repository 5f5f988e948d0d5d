/*
 * Answers questions about arenas from their position in the table. Row order is the order of
 * progress: an id is turned into an index, and the rows from 0 up to that index count as unlocked.
 * Reordering the rows therefore changes which cards and arenas a player has reached.
 */
#include "game/data/tables/ConfigArena.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/Pieces.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigArena* ConfigArena::Instance() { return LoadTable<ConfigArena>("ConfigArena"); }

const ArenaData& ConfigArena::GetArenaDataById(std::string_view arenaID) const {
  return FirstOrFront(records, &ArenaData::arenaID, arenaID);
}

int ConfigArena::GetArenaIndexByID(std::string_view arenaID) const {
  const auto* arena = FindBy(records, &ArenaData::arenaID, arenaID);
  // An unknown id gives 0, the same as the first arena, so the queries below treat it as that
  // arena.
  return arena ? static_cast<int>(arena - records.data()) : 0;
}

const ArenaData& ConfigArena::GetNextArena(std::string_view arenaID) const {
  // The last arena is its own successor.
  return AtOrLast(records, GetArenaIndexByID(arenaID) + 1);
}

std::vector<std::string> ConfigArena::GetIdCardByArena() const {
  std::vector<std::string> pool;
  // Walking downwards puts the current arena's cards first in the pool. A card listed by two
  // arenas is in it twice.
  for (int index = GetArenaIndexByID(CurrentSave().arenaID); index >= 0; --index) {
    for (auto& id : Split(AtOrLast(records, index).characterUnlockData, ',')) pool.push_back(std::move(id));
  }
  return pool;
}

std::vector<std::string> ConfigArena::GetListArenaIDs(std::string_view arenaID) const {
  std::vector<std::string> ids;
  // The added 1 includes the arena itself: index 2 takes rows 0, 1 and 2.
  for (const auto& arena : records | std::views::take(GetArenaIndexByID(arenaID) + 1)) ids.push_back(arena.arenaID);
  return ids;
}

bool ConfigArena::CheckEpicCardInUnlockedArena(std::string_view arenaID) const {
  constexpr std::string_view kEpicCode = "SR";
  // The joined text is searched whole, without splitting it into ids.
  return std::ranges::any_of(records | std::views::take(GetArenaIndexByID(arenaID) + 1),
                             [&](const auto& arena) { return Contains(arena.characterUnlockData, kEpicCode); });
}

// From "30:10" this reads 30, and TroyphyLose reads 10.
int ArenaData::TrophyWin() const { return IntOf(Piece(trophyWinLose, ':', 0)); }

int ArenaData::TroyphyLose() const { return IntOf(Piece(trophyWinLose, ':', 1)); }

std::string ArenaData::ItemReward() const { return std::string(Piece(reward, ':', 0)); }

std::string ArenaData::RewardValue() const { return std::string(Piece(reward, ':', 1)); }

}  // namespace qv
