#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace qv {

inline constexpr int kMinWindowSide = 120;
inline constexpr int kMaxWindowSide = 8192;

/// Reads "540x960". Nothing for other text, or for a side out of range.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

/// How many workers a renderer in software is to start for a window of `pixels` on a machine of `cores`: enough for
/// its frames, as each more costs its share of every hand-over within a frame and takes from the sound on a busy
/// machine.
int RenderWorkersFor(glm::ivec2 pixels, unsigned cores);

}  // namespace qv
