#pragma once

#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "studio/Studio.h"

namespace qv::studio {

/// Lays pictures of one size out in rows, on the colour of the stage. A picture's caption, when it has a non-empty one,
/// goes in its top left corner.
void WriteSheet(const Path& file, const std::vector<Bitmap>& pictures, int columns,
                const std::vector<std::string>& captions = {});

}  // namespace qv::studio
