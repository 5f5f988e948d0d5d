#pragma once

#include "studio/Studio.h"
#include "studio/music/compose/Genre.h"
#include "studio/music/compose/LeadSheet.h"

// Both throw a `SourceError` for anything that the composer or the arranger could not play.

namespace qv::studio {

Genre ReadGenre(const Path& file);
LeadSheet ReadLeadSheet(const Path& file, const Genre& genre);

}  // namespace qv::studio
