#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace qv {

inline constexpr int kMinWindowSide = 120;
inline constexpr int kMaxWindowSide = 8192;

/// Reads "540x960". Nothing for other text, or for a side out of range.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace qv
