/*
 * Loads the tunables, which callers read directly from the public fields.
 */
#include "game/data/tables/ConfigDefault.h"

#include "game/data/tables/LoadTable.h"

namespace qv {

const ConfigDefault* ConfigDefault::Instance() { return LoadTable<ConfigDefault>("ConfigDefault"); }

}  // namespace qv
