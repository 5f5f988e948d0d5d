/*
 * Runs the five groups of rules in turn over one Audit, built from the folders and the findings to
 * fill.
 */
#include "studio/rules/TableRules.h"

#include "studio/rules/Audit.h"

namespace qv::studio {

void CheckTables(const Folders& folders, Findings& findings) {
  Audit audit(folders, findings);
  CheckAllRules(audit);
}

void CheckAllRules(Audit& audit) {
  for (const auto check : {CheckCardRules, CheckSongRules, CheckArenaRules, CheckQuestRules, CheckShopRules})
    check(audit);
}

}  // namespace qv::studio
