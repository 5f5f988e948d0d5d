/*
 * Gives access to the album table through the shared table loader.
 */
#include "game/data/tables/ConfigAlbum.h"

#include "game/data/tables/LoadTable.h"

namespace qv {

const ConfigAlbum* ConfigAlbum::Instance() { return LoadTable<ConfigAlbum>("ConfigAlbum"); }

}  // namespace qv
