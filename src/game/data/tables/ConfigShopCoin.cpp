/*
 * Gives access to the coin shop's table, loaded on first use.
 */
#include "game/data/tables/ConfigShopCoin.h"

#include "game/data/tables/LoadTable.h"

namespace qv {

const ConfigShopCoin* ConfigShopCoin::Instance() { return LoadTable<ConfigShopCoin>("ConfigShopCoin"); }

}  // namespace qv
