#pragma once

#include <string_view>

#include "studio/music/compose/Genre.h"
#include "studio/music/compose/LeadSheet.h"

namespace qv::studio {

/// Writes a song in the genre; the same one for the same seed and mood.
LeadSheet Compose(const Genre& genre, std::string_view mood, int seed);

}  // namespace qv::studio
