#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Bakes each folder of content/art/ into an atlas of its name; a sprite is named after its SVG file.
void MakeArt(Plan& plan);

/// No two atlases, drawn or generated, hold the same name.
void CheckSpriteNames(const Folders& folders, Findings& findings);

}  // namespace qv::studio
