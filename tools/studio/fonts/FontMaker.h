#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Copies the typefaces from the system's font packages into the content, so that the game does not depend on them.
void MakeFonts(Plan& plan);

}  // namespace qv::studio
