#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Packs content/remote/defaults.json with its bundle list, which follows from the song catalogue, and writes the
/// site's values. The job is named "remote".
void MakeRemoteValues(Plan& plan);

}  // namespace qv::studio
