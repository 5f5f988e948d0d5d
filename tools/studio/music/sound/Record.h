#pragma once

#include <string>

#include "studio/music/sound/Score.h"

namespace qv::studio {

/// A piece of music from its score to an Ogg Vorbis file, as loud as the songs.
std::string Record(const Score& score);

}  // namespace qv::studio
