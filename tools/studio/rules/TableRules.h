#pragma once

#include "studio/Studio.h"

namespace qv::studio {

class Audit;

/// Holds the built tables and remote defaults to all the rules below.
void CheckTables(const Folders& folders, Findings& findings);
void CheckAllRules(Audit& audit);

void CheckCardRules(Audit& audit);
void CheckSongRules(Audit& audit);
void CheckArenaRules(Audit& audit);
void CheckQuestRules(Audit& audit);
void CheckShopRules(Audit& audit);

}  // namespace qv::studio
