/*
 * Finds a colour theme by id in `lsNodeColors` alone; the last entry with that id wins over
 * earlier ones.
 */
#include "game/data/tables/ConfigColor.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigColor* ConfigColor::Instance() { return LoadTable<ConfigColor>("ConfigColor"); }

const NodeColor& ConfigColor::GetConfigColorByID(int id) const { return LastOrFront(lsNodeColors, &NodeColor::id, id); }

}  // namespace qv
