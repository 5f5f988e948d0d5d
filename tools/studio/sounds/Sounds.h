#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Records every cue of content/sounds/ as a clip.
void MakeSounds(Plan& plan);
/// Every effect and hit sound has its clip, none is silent or clips, and those that answer a touch start at once.
void CheckSounds(const Folders& folders, Findings& findings);

}  // namespace qv::studio
