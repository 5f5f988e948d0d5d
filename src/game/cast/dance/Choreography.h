#pragma once

#include "engine/motion/AnimationClip.h"
#include "game/cast/CastBook.h"

namespace qv::cast {

/// Works a move out into a looping clip that reaches each step exactly on its beat. Its cues are the expressions.
AnimationClip Choreograph(const CastBook& book, const Move& move);

}  // namespace qv::cast
