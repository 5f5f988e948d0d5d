/*
 * Adds a rectangle in the node's plane, or facing the camera, to the world list. BeginQuads has to
 * come first, as it opens the run that the quads extend. The rectangle then goes in as a
 * gradient's strips, as slices or as a single quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/render/WorldList.h"
#include "engine/scene/Node.h"

namespace qv {

void SpriteRenderer::Draw(WorldList& list) const {
  const Mat4& world = GetNode()->WorldMatrix();
  const Vec3 origin = world[3];
  // The length of the node's own axis keeps its scale when the camera's axis replaces it.
  const Vec3 right = billboard ? list.Right() * glm::length(world[0]) : Vec3{world[0]};
  const Vec3 up = billboard ? list.Up() * glm::length(world[1]) : Vec3{world[1]};
  const auto add = [&](const Patch& patch) {
    list.AddQuad({origin, right, up, Corners(patch.rect), patch.part, color});
  };

  // A size of (2, 1) with its pivot in the middle runs from (-1, -0.5) to (1, 0.5).
  const Rect rect{-pivot * size, (1.0f - pivot) * size};
  if (gradient) {
    list.BeginQuads(nullptr, additive, origin);
    list.AddGradient({.origin = origin, .right = right, .up = up, .color = color}, rect, *gradient);
    return;
  }
  list.BeginQuads(sprite, additive, origin);
  const Sprite* picture = sprite.GetSprite();
  if (picture && picture->borders.Any()) {
    for (const Patch& patch : Slices(rect, *picture, borderScale)) add(patch);
  } else {
    // Only what shows of the picture is drawn: a light's glow or beam leaves much of its rectangle clear.
    list.AddQuad({.origin = origin,
                  .right = right,
                  .up = up,
                  .corners = Corners(rect),
                  .color = color,
                  .outline = picture ? std::span<const Vec2>(picture->outline) : std::span<const Vec2>()});
  }
}

}  // namespace qv
