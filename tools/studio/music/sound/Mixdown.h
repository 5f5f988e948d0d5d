#pragma once

#include "studio/music/sound/Score.h"
#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// Plays the score into `score.seconds` of audio, with its room and echo. The level is left to `Master`.
Sound MixDown(const Score& score);

}  // namespace qv::studio
