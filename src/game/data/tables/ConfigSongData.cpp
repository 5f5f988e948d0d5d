/*
 * Finds a song's record by its id in a table that loads on first use.
 */
#include "game/data/tables/ConfigSongData.h"

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigSongData* ConfigSongData::Instance() { return LoadTable<ConfigSongData>("ConfigSongData"); }

const SongPickData& ConfigSongData::GetSongDataByID(int id) const {
  // An unknown id gives the first song.
  return FirstOrFront(records, &SongPickData::id, id);
}

}  // namespace qv
