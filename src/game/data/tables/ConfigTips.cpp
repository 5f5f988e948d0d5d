/*
 * Gives access to the table of tips, loaded on first use.
 */
#include "game/data/tables/ConfigTips.h"

#include "game/data/tables/LoadTable.h"

namespace qv {

const ConfigTips* ConfigTips::Instance() { return LoadTable<ConfigTips>("ConfigTips"); }

}  // namespace qv
