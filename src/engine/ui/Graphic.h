#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

class DrawList;

/// What a graphic inherits from the groups and controls above it.
struct Shade {
  float alpha = 1;
  bool grey = false;
};

/// Something drawn in its node's rectangle, under a `Canvas`. A node shows one, and an `Image` behind it.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Catches touches, which then go to the nearest handler above it. Controls catch theirs without this.
  bool raycastTarget = false;

  /// `rect` is in the node's own space.
  virtual void Draw(DrawList& list, const Rect& rect, Shade shade) const = 0;

  /// The size that a node which fits its content takes; none leaves it as it is. `height` is set when it is fixed.
  virtual std::optional<float> ContentWidth(std::optional<float> /*height*/) const { return std::nullopt; }
  virtual std::optional<float> ContentHeight(float /*width*/) const { return std::nullopt; }
  /// Whether it can make do with less than its content's width.
  virtual bool CanShrink() const { return false; }

 protected:
  void InvalidateSize();
};

/// Catches touches in its node's rectangle and draws nothing.
class TouchBlocker : public Component {};

}  // namespace qv
