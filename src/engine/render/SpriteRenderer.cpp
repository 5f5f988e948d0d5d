#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/render/WorldList.h"
#include "engine/scene/Node.h"

namespace qv {

void SpriteRenderer::Draw(WorldList& list) const {
  const Mat4& world = GetNode()->WorldMatrix();
  const Vec3 origin = world[3];
  const Vec3 right = billboard ? list.Right() * glm::length(world[0]) : Vec3{world[0]};
  const Vec3 up = billboard ? list.Up() * glm::length(world[1]) : Vec3{world[1]};
  const auto add = [&](const Patch& patch) {
    list.AddQuad({origin, right, up, Corners(patch.rect), patch.part, color});
  };

  const Rect rect{-pivot * size, (1.0f - pivot) * size};
  if (gradient) {
    list.BeginQuads(nullptr, additive, origin);
    list.AddGradient({.origin = origin, .right = right, .up = up, .color = color}, rect, *gradient);
    return;
  }
  list.BeginQuads(sprite, additive, origin);
  if (const Sprite* sliced = sprite.GetSprite(); sliced && sliced->borders.Any()) {
    for (const Patch& patch : Slices(rect, *sliced, borderScale)) add(patch);
  } else {
    add({rect});
  }
}

}  // namespace qv
