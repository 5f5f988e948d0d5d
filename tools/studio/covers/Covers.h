#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Composes each song's cover, the genres' tiles and the bands' emblems from the pieces in content/covers.
void MakeCovers(Plan& plan);
/// Every picture that a table names exists.
void CheckTablePictures(const Folders& folders, Findings& findings);
void DrawCoverSheet(const Folders& folders, const Path& folder);

}  // namespace qv::studio
