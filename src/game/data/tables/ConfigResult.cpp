/*
 * Finds the reward record of a stage in a table that loads on first use.
 */
#include "game/data/tables/ConfigResult.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigResult* ConfigResult::Instance() { return LoadTable<ConfigResult>("ConfigResult"); }

const ConfigResultData& ConfigResult::GetConfigResultDataByStage(int stage) const {
  // Of several records with the same stage, the last one counts.
  return LastOrFront(lsConfigResultDatas, &ConfigResultData::stage, stage);
}

}  // namespace qv
