/*
 * Finds a genre by name in the loaded table; an unknown name gives the first genre instead of
 * null.
 */
#include "game/data/tables/ConfigGenre.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigGenre* ConfigGenre::Instance() { return LoadTable<ConfigGenre>("ConfigGenre"); }

const GenreData& ConfigGenre::GetGenreDataByName(std::string_view name) const {
  return FirstOrFront(lsGenreDatas, &GenreData::name, name);
}

}  // namespace qv
