#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Packs content/tables/<Name>.json as "Configs/<Name>.json", in a job named "tables/<Name>".
void MakeTables(Plan& plan);
/// Packs the simulating bot's tuning, content/bots/<Name>.json, as "Bot/<Name>.json".
void MakeBots(Plan& plan);

}  // namespace qv::studio
