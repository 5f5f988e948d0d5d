#pragma once

#include "engine/render/Roster.h"

namespace qv {

class WorldList;

/// A component that cameras draw, while it is enabled and its node's layer is in their mask.
class WorldRenderer : public Roster<WorldRenderer> {
 public:
  /// Of transparent things, a higher order is drawn over a lower one, wherever they stand.
  int sortingOrder = 0;
  /// Lets its transparent parts show through opaque things, so that a glow is not cut by the floor it stands on. An
  /// opaque mesh without an outline is then drawn in its place among the transparent things, and hides nothing.
  bool ignoresDepth = false;

  virtual void Draw(WorldList& list) const = 0;
};

}  // namespace qv
