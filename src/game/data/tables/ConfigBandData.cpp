/*
 * Finds a band by id in the loaded table; an unknown id gives the first band, so callers get no
 * null.
 */
#include "game/data/tables/ConfigBandData.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigBandData* ConfigBandData::Instance() { return LoadTable<ConfigBandData>("ConfigBandData"); }

const BandData& ConfigBandData::GetBandDataByID(std::string_view idBand) const {
  return FirstOrFront(lsBandDatas, &BandData::idBand, idBand);
}

}  // namespace qv
