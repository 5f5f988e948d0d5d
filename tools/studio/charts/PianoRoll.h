#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// For the songs written by hand and one of each genre: the score, both charts, and the audio with its attacks.
void DrawPianoRolls(const Folders& folders, const Path& folder);

}  // namespace qv::studio
