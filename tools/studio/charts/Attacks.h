#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/data/chart/MidiNote.h"
#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// A stereo clip at the studio's rate, decoded; empty for any other.
Sound Decode(const AudioClip& clip);

/// The times, in seconds, at which some part of the spectrum suddenly gets louder.
std::vector<double> FindAttacks(const Sound& sound);

/// The share of the notes, from 0 to 1, that lie within 20 ms of an attack.
double ShareOnAttacks(std::span<const Tessaline::MidiNote> notes, std::span<const double> attacks);

}  // namespace qv::studio
