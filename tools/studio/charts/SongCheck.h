#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Loads every chart, clip and bundle as the game does, holds the charts to their rules, and measures the audio.
void CheckSongs(const Folders& folders, Findings& findings);

}  // namespace qv::studio
