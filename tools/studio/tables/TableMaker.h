#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Packs content/tables/<Name>.json as "Configs/<Name>.json", in a job named "tables/<Name>".
void MakeTables(Plan& plan);

}  // namespace qv::studio
