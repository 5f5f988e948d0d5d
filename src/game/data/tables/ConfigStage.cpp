/*
 * Finds an arena's stage record in a table that loads on first use.
 */
#include "game/data/tables/ConfigStage.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigStage* ConfigStage::Instance() { return LoadTable<ConfigStage>("ConfigStage"); }

const StageData& ConfigStage::GetStageDataByArenaID(std::string_view arenaID) const {
  // An unknown arena gets the first stage.
  return FirstOrFront(lsStageDatas, &StageData::arenaID, arenaID);
}

}  // namespace qv
