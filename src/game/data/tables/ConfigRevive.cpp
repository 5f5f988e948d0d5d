/*
 * Picks the price of a revive by searching the table from its end.
 */
#include "game/data/tables/ConfigRevive.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigRevive* ConfigRevive::Instance() { return LoadTable<ConfigRevive>("ConfigRevive"); }

const ConfigReviveData& ConfigRevive::GetConfigReviveByIndex(int stage, int reviveCount) const {
  // Rows (stage 1, index 0), (1, 1), (5, 0) give (1, 1) for stage 3 after 2 revives.
  return LastOrFront(lsConfigReviveDatas,
                     [&](const auto& price) { return price.stage <= stage && price.index <= reviveCount; });
}

}  // namespace qv
