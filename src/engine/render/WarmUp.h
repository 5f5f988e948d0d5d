#pragma once

#include "engine/render/Frame.h"

namespace qv {

/// A frame that draws a speck in each of the usual draw states. A software driver compiles code for every new state,
/// which would otherwise stall the frame of the first hit in a song.
Frame WarmUpFrame(glm::ivec2 size);

}  // namespace qv
