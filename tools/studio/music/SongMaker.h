#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Composes and records every song of the catalogue, a job each.
void MakeSongs(Plan& plan);

}  // namespace qv::studio
