#pragma once

#include <vector>

#include "engine/assets/Bitmap.h"
#include "studio/Studio.h"

namespace qv::studio {

/// Lays pictures of one size out in rows, on the colour of the stage.
void WriteSheet(const Path& file, const std::vector<Bitmap>& pictures, int columns);

}  // namespace qv::studio
