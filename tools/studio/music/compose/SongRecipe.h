#pragma once

#include <optional>
#include <string>

#include "studio/music/compose/Arrangement.h"
#include "studio/music/compose/Genre.h"
#include "studio/music/compose/LeadSheet.h"

namespace qv::studio {

/// All that a song's music depends on.
struct SongRecipe {
  int seed = 0;
  int bpm = 0;
  std::string mood;
  Genre genre;
  /// Takes the composer's place.
  std::optional<LeadSheet> written;
  /// The least time before the melody starts.
  double introSeconds = 0;
  QV_FIELDS(seed, bpm, mood, genre, written, introSeconds)

  Arrangement Arrange() const;
};

}  // namespace qv::studio
