#pragma once

#include "engine/ui/Graphic.h"

namespace qv {

class Camera;

/// Shows what a camera sees, in its rectangle's shape.
class View3D : public Graphic {
 public:
  Ref<Camera> camera;

  void Draw(DrawList& list, const Rect& rect, Shade shade) const override;
};

}  // namespace qv
