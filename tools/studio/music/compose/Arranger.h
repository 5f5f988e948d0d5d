#pragma once

#include "studio/music/compose/Arrangement.h"
#include "studio/music/compose/Genre.h"
#include "studio/music/compose/LeadSheet.h"

namespace qv::studio {

/// Has the band play the sheet through `bars`, more of it joining with every section. The sheet's feel must be one of
/// the genre's. The seed only picks the drummer's fills.
Arrangement Arrange(const LeadSheet& sheet, const Genre& genre, std::vector<Bar> bars, int bpm, int seed);

}  // namespace qv::studio
