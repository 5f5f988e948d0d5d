/*
 * Looks up seasonal quests and draws new ones at random, leaving out those in the current save.
 */
#include "game/data/tables/ConfigSeasonalQuest.h"

#include "game/data/save/GameSave.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigSeasonalQuest* ConfigSeasonalQuest::Instance() {
  return LoadTable<ConfigSeasonalQuest>("ConfigSeasonalQuest");
}

const SeasonalQuestData& ConfigSeasonalQuest::GetSeasonalQuestById(int id) const {
  return FirstOrFront(records, &SeasonalQuestData::id, id);
}

std::vector<const SeasonalQuestData*> ConfigSeasonalQuest::GetRandomSeasonalQuests(int count) const {
  const auto isFree = [](const auto& quest) {
    return !FindFirst(CurrentSave().lsSeasonalQuestSaveDatas, [&](const auto& held) { return held->id == quest.id; });
  };
  // The pointers lead into `records`, which stays loaded for the whole run. Fewer than `count`
  // come back when too few quests are free.
  return DrawDistinct(FindAll(records, isFree), count);
}

}  // namespace qv
