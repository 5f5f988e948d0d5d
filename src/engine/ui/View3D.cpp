/*
 * Adds its camera's picture to the draw list, faded by colour and shade; without an active camera
 * it adds nothing.
 */
#include "engine/ui/View3D.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace qv {

void View3D::Draw(DrawList& list, const Rect& rect, Shade shade) const {
  if (camera && camera->IsActiveAndEnabled()) list.AddCamera(rect, *camera, color.WithAlpha(color.a * shade.alpha));
}

}  // namespace qv
