/*
 * Grows the target's current world rectangle by `margin` on each side, storing nothing between
 * calls.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Node.h"

namespace qv {

std::optional<Rect> HoleMask::Hole() const {
  if (!target) return std::nullopt;
  const Rect rect = target->Rect().WorldRect();
  return Rect{rect.min - margin, rect.max + margin};
}

}  // namespace qv
