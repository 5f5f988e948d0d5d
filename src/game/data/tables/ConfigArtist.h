/*
 * Pairs an artist's name with the name of a sprite. The name is the lookup key, so it has to match
 * the caller's spelling.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct ArtistData {
  std::string artist;
  std::string spriteArtist;
  QV_FIELDS(artist, spriteArtist)
};

struct ConfigArtist : ZrDataTable<ArtistData> {
  QV_FIELDS(records)

  static const ConfigArtist* Instance();

  /// Null for an unlisted artist.
  const ArtistData* GetArtistDataByName(std::string_view artist) const;
};

}  // namespace qv
