/*
 * Pairs genre names with sprite names. The lookup returns a reference into the table, so callers
 * should not keep a changed copy in mind.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct GenreData {
  std::string name;
  std::string spriteGenre;
  QV_FIELDS(name, spriteGenre)
};

struct ConfigGenre {
  std::vector<GenreData> lsGenreDatas;
  QV_FIELDS(lsGenreDatas)

  static const ConfigGenre* Instance();

  const GenreData& GetGenreDataByName(std::string_view name) const;
};

}  // namespace qv
