/*
 * Gives access to the song mission table. An id that no row has yields the first row instead of an
 * error.
 */
#include "game/data/tables/ConfigAchievement.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigAchievement* ConfigAchievement::Instance() { return LoadTable<ConfigAchievement>("ConfigAchievement"); }

const AchievementData& ConfigAchievement::GetAchievementDataById(int id) const {
  return FirstOrFront(lsAchievemetnDatas, &AchievementData::id, id);
}

}  // namespace qv
