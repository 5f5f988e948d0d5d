/*
 * Finds an artist's row by name in the loaded table and returns a pointer, so callers must handle
 * a miss.
 */
#include "game/data/tables/ConfigArtist.h"

#include "engine/core/Lists.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigArtist* ConfigArtist::Instance() { return LoadTable<ConfigArtist>("ConfigArtist"); }

const ArtistData* ConfigArtist::GetArtistDataByName(std::string_view artist) const {
  return FindBy(records, &ArtistData::artist, artist);
}

}  // namespace qv
