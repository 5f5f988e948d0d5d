/*
 * Picks the right part of a remote record: the field for a region group, or the coins for a stage.
 */
#include "game/data/remote/RemoteRecords.h"

#include "engine/core/Strings.h"
#include "game/data/Pieces.h"

namespace qv {
namespace {

// Ignores case, so "us" finds the US field. Returns a reference into the record, which must
// outlive it.
const auto& ForRegion(const auto& record, std::string_view regionGroup) {
  if (EqualsIgnoreCase(regionGroup, "US")) return record.us;
  if (EqualsIgnoreCase(regionGroup, "EU")) return record.eu;
  return record.asia;
}

}  // namespace

const std::string& UrlSongData::GetUrlByRegionGroup(std::string_view regionGroup) const {
  return ForRegion(*this, regionGroup);
}

int ConfigTimeZone::GetTimeZoneByRegionGroup(std::string_view regionGroup) const {
  return ForRegion(*this, regionGroup);
}

// With stages "5-10-20", index 1 gives 10 and index 7 gives 20.
int CoinStageData::GetStageValues(int stageIndex) const { return IntOf(NearestPiece(stages, '-', stageIndex)); }

}  // namespace qv
