/*
 * Mixes the score, masters it in place to the default song loudness, and encodes the result.
 */
#include "studio/music/sound/Record.h"

#include "studio/music/sound/Mastering.h"
#include "studio/music/sound/Mixdown.h"
#include "studio/music/sound/Ogg.h"

namespace qv::studio {

std::string Record(const Score& score) {
  Sound sound = MixDown(score);
  Master(sound);
  return EncodeOgg(sound);
}

}  // namespace qv::studio
