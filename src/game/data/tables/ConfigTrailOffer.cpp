/*
 * Gives access to the trail offers' table, loaded on first use.
 */
#include "game/data/tables/ConfigTrailOffer.h"

#include "game/data/tables/LoadTable.h"

namespace qv {

const ConfigTrailOffer* ConfigTrailOffer::Instance() { return LoadTable<ConfigTrailOffer>("ConfigTrailOffer"); }

}  // namespace qv
