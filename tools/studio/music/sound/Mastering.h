#pragma once

#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// In LUFS: as loud as a song can be while the hit sounds still find room on top of it.
inline constexpr double kSongLoudness = -15;

/// Holds the peaks far enough under full scale that encoding cannot push them over it.
void Limit(Sound& sound);
/// Brings a piece of music to `loudness`, limits it and fades its last moments.
void Master(Sound& sound, double loudness = kSongLoudness);

}  // namespace qv::studio
