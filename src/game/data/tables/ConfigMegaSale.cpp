/*
 * Looks up a sale by its number in a table that loads on first use.
 */
#include "game/data/tables/ConfigMegaSale.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigMegaSale* ConfigMegaSale::Instance() { return LoadTable<ConfigMegaSale>("ConfigMegaSale"); }

const MegaSaleData& ConfigMegaSale::GetMegaSaleDataByIndex(int indexMegaSale) const {
  // This matches the `indexMegaSale` field, not the position in the list.
  return FirstOrFront(lsMegaSaleDatas, &MegaSaleData::indexMegaSale, indexMegaSale);
}

}  // namespace qv
