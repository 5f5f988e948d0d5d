/*
 * Turns the two fit modes into fit rules on the node's layout element. SetDirty writes both axes,
 * or calls itself again later if a layout is running.
 */
#include "game/framework/widgets/FixContentSizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace qv {

void FixContentSizeFitter::SetDirty() {
  if (GetNode()->IsDestroyed() || !GetNode()->IsActiveInHierarchy()) return;
  if (layout::IsRunning()) return CallAfter(0, {this, &FixContentSizeFitter::SetDirty});
  SetLayoutHorizontal();
  SetLayoutVertical();
}

void FixContentSizeFitter::SetFit(FitMode& field, FitMode mode) {
  if (std::exchange(field, mode) != mode) SetDirty();
}

void FixContentSizeFitter::Drive(Axis axis, FitMode mode) {
  // Both fitting modes write true, a disabled fitter false.
  GetNode()->GetOrAdd<LayoutElement>()->EditRules().fit[axis] = IsEnabled() && mode != FitMode::Unconstrained;
}

}  // namespace qv
