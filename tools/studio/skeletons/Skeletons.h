#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Proofreads content/skeletons/ and packs it.
void MakeSkeletons(Plan& plan);
/// Every picture of every skeleton is a sprite.
void CheckSkeletons(const Folders& folders, Findings& findings);
/// A row of frames for each animation.
void DrawSkeletonSheets(const Folders& folders, const Path& folder);

}  // namespace qv::studio
