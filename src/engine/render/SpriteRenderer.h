#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"

namespace qv {

struct Gradient;

/// A transparent picture in the node's xy plane, seen from both sides. A sprite with borders is sliced.
class SpriteRenderer : public WorldRenderer {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(TextureRegion sprite, Vec2 size) : sprite(sprite), size(size) {}

  /// Without one, it is a plain rectangle.
  TextureRegion sprite;
  /// Drawn in place of the sprite, as shaded geometry.
  const Gradient* gradient = nullptr;
  /// In the node's units.
  Vec2 size{1, 1};
  /// The point of the rectangle that lies on the node; (0, 0) is its bottom left.
  Vec2 pivot{0.5f, 0.5f};
  Color color = kWhite;
  bool additive = false;
  /// Turns to face whichever camera draws it.
  bool billboard = false;
  /// The size of one canvas unit of the sprite's borders.
  float borderScale = 0.01f;

  void Draw(WorldList& list) const override;
};

}  // namespace qv
