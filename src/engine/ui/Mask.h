#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

struct Sprite;

/// Its node and everything under it show, and take touches, only inside its rectangle.
class Mask : public Component {
 public:
  /// The width over which the content fades out towards the edges.
  Vec2 softness{0, 0};
  float cornerRadius = 0;
  /// When set, its alpha is the shape.
  const Sprite* shape = nullptr;
};

/// Cuts a hole, which touches pass through, out of its node and everything under it. The hole follows its target.
class HoleMask : public Component {
 public:
  Ref<Node> target;
  float margin = 0;
  float cornerRadius = 0;

  /// In canvas units; none without a target.
  std::optional<Rect> Hole() const;
};

}  // namespace qv
