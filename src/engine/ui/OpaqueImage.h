#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"

namespace qv {

/// For a sprite with no transparent part, shown whole. While it fills the canvas, nothing under it is drawn.
class OpaqueImage : public Image {
 public:
  void Draw(DrawList& list, const Rect& rect, Shade shade) const override {
    if (color.a * shade.alpha >= 1) list.Cover(rect);
    Image::Draw(list, rect, shade);
  }
};

}  // namespace qv
