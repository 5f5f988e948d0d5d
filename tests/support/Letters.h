#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace qv {

/// Where the letters of a label begin, as a player sees them.
inline Vec2 InkStart(const Label& words) { return words.InkIn(words.GetNode()->Rect().WorldRect()).min; }

}  // namespace qv
