#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

struct Segment {
  Vec2 from;
  Vec2 to;
};

/// For the centre of each cell of a grid, row by row, the distance to closed outlines: positive inside (by non-zero
/// winding), and no more than `reach` either way.
std::vector<float> SignedDistances(std::span<const Segment> outlines, int width, int height, float reach);

}  // namespace qv
