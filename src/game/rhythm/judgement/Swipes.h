#pragma once

#include "engine/core/Math.h"
#include "game/rhythm/lanes/Note.h"

namespace qv::Tessaline {

/// The direction on the screen, y up, one unit long.
Vec2 SwipeVector(Note::SwipeDirection direction);

/// Whether a finger that has moved this far has made the swipe.
bool CompletesSwipe(Vec2 movement, Note::SwipeDirection direction, float threshold);

}  // namespace qv::Tessaline
