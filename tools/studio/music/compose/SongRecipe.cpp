/*
 * Arranges the written lead sheet if there is one, or else one composed from the genre, mood and
 * seed.
 */
#include "studio/music/compose/SongRecipe.h"

#include "studio/music/compose/Arranger.h"
#include "studio/music/compose/Composer.h"

namespace qv::studio {

Arrangement SongRecipe::Arrange() const {
  return studio::Arrange(written ? *written : Compose(genre, mood, seed), genre, LayOutSong(bpm, introSeconds), bpm,
                         seed);
}

}  // namespace qv::studio
