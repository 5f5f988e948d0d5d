#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Frame.h"

namespace qv {

/// The part of a scene that is worth multisampling: the rows that hold the opaque meshes of cameras that smooth their
/// edges. All else is pictures, which bring their own soft edges.
struct SmoothedBand {
  /// In whole pixels, as wide as the picture.
  Rect area;
  /// The passes after this many are drawn over the band unsmoothed. 0 when nothing is smoothed.
  std::size_t passCount = 0;
};

SmoothedBand FindSmoothedBand(const Geometry& geometry, std::span<const Pass> passes, Vec2 pictureSize);

}  // namespace qv
