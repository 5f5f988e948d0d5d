#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Sprite.h"

namespace qv::studio {

/// A baked picture on its way into an atlas.
struct Picture {
  std::string name;
  Bitmap bitmap;
  /// In canvas units.
  Vec2 size{0, 0};
  SliceBorders borders;
};

/// Draws SVG text at `scale` pixels for each unit of its root's `width` and `height`. Throws when it is not valid.
Bitmap RenderSvg(std::string_view svg, float scale = 1);

/// Bakes SVG text whose root gives its size in canvas units (`width`, `height`) and may declare `data-scale` (pixels
/// for each unit, 1 by default) and `data-slice` (one border for all sides, or "left top right bottom").
Picture BakeSvg(std::string name, std::string_view svg);

}  // namespace qv::studio
