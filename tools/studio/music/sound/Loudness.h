#pragma once

#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// The loudness of the whole sound in LUFS: its power as the ear weighs it, leaving out silence.
double LoudnessOf(const Sound& sound);
/// The loudness of the loudest tenth of a second, by which single notes and short effects are compared.
double PeakLoudnessOf(const Sound& sound);

}  // namespace qv::studio
