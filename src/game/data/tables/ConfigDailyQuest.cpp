/*
 * Looks up daily quests and draws a random selection from those open to the player.
 */
#include "game/data/tables/ConfigDailyQuest.h"

#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigDailyQuest* ConfigDailyQuest::Instance() { return LoadTable<ConfigDailyQuest>("ConfigDailyQuest"); }

const DailyQuestData& ConfigDailyQuest::GetDailyQuestByID(int id) const {
  return FirstOrFront(records, &DailyQuestData::id, id);
}

std::vector<const DailyQuestData*> ConfigDailyQuest::GetRandomDailyQuest(int count) const {
  const auto* arenas = ConfigArena::Instance();
  const int reached = arenas->GetArenaIndexByID(CurrentSave().arenaID);
  // Compares positions in the arena order, since ids carry no order. A quest with an unknown arena
  // id counts as the first arena's and is open from the start.
  const auto isOpen = [&](const auto& quest) { return arenas->GetArenaIndexByID(quest.arenaID) <= reached; };
  return DrawDistinct(FindAll(records, isOpen), count);
}

}  // namespace qv
