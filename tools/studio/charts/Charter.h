#pragma once

#include <vector>

#include "studio/charts/Cue.h"
#include "studio/charts/Difficulty.h"
#include "studio/music/compose/Arrangement.h"

namespace qv::studio {

/// Chooses the notes to play from those that are heard, two bars at a time: the melody first, on lanes that follow its
/// contour, then the drums where the difficulty wants more. Nothing is left to chance, so a phrase that returns is
/// played as it was before.
std::vector<Cue> ChooseCues(const Arrangement& song, Difficulty difficulty);

}  // namespace qv::studio
