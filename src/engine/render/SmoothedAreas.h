#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frame.h"

namespace qv {

/// The parts of a scene whose edges are worth smoothing: the pixels near the opaque meshes of cameras that smooth
/// their edges. All else is pictures, which bring their own soft edges.
struct SmoothedAreas {
  /// In whole pixels, inside the picture, none overlapping another.
  std::vector<Rect> areas;
  /// The passes after this many are drawn over the areas unsmoothed. 0 when nothing is smoothed.
  std::size_t passCount = 0;
};

SmoothedAreas FindSmoothedAreas(const Geometry& geometry, std::span<const Pass> passes, Vec2 pictureSize);

}  // namespace qv
