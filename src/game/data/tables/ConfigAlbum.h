/*
 * Describes the album table, whose rows hold an album's texts and refer to its songs by id,
 * without holding the charts themselves.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct AlbumData {
  std::string nameAlbum;
  std::string nameArtist;
  std::string spriteAlbum;
  /// The charts, by song id.
  std::vector<int> lsSongItems;
  QV_FIELDS(nameAlbum, nameArtist, spriteAlbum, lsSongItems)
};

struct ConfigAlbum {
  std::vector<AlbumData> lsAlbumDatas;
  QV_FIELDS(lsAlbumDatas)

  static const ConfigAlbum* Instance();
};

}  // namespace qv
