#pragma once

#include <vector>

#include "engine/render/Frame.h"

namespace qv {

/// Frames that each draw a speck in one of the usual draw states. A software driver compiles code for every new state,
/// which would otherwise stall the frame of the first hit in a song.
std::vector<Frame> WarmUpFrames(glm::ivec2 size);

}  // namespace qv
