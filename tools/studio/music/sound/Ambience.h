#pragma once

#include <span>

#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// Adds to `mix` what a bright hall makes of `send`, which is as long as it.
void AddReverb(std::span<const float> send, Sound& mix);
/// Adds to `mix` echoes of `send` that are `seconds` apart, change sides and grow duller.
void AddEcho(std::span<const float> send, double seconds, Sound& mix);

}  // namespace qv::studio
