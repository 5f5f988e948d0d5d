#pragma once

#include <string>

#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// An Ogg Vorbis file, the same bytes every time. A `quality` of 0.3 is some 110 kbit/s, 1 is the best.
std::string EncodeOgg(const Sound& sound, float quality = 0.3f);

}  // namespace qv::studio
