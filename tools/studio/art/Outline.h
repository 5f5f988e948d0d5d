#pragma once

#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

namespace qv::studio {

/// The corners of a convex polygon of at most `kMostOutlineCorners` around every texel of the picture that is not
/// wholly transparent, with room for the smaller levels' blur, as fractions of its size from the bottom left and
/// anticlockwise. Empty where it would save too little of the rectangle to be worth its corners.
std::vector<Vec2> OutlineOf(const Bitmap& bitmap);

inline constexpr int kMostOutlineCorners = 8;

}  // namespace qv::studio
