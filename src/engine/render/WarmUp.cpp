#include "engine/render/WarmUp.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace qv {

Frame WarmUpFrame(glm::ivec2 size) {
  // A driver also specialises on which sides of a texture are powers of two. Only a full atlas page's width is.
  static const Texture picture(12, 12);
  static const Texture fullWidth(16, 12);
  const Rect speck{{0, 0}, {0.01f, 0.01f}};
  Frame frame{.size = size};
  for (const Vec2& corner : Corners(speck)) frame.geometry.vertices.push_back({.position = {corner, 0}});
  AppendQuadIndices(frame.geometry.indices, 0);
  const auto add = [&](Pass& pass, const DrawState& state) {
    pass.viewport = {{0, 0}, size};
    pass.batches.push_back({state, 0, static_cast<std::uint32_t>(frame.geometry.indices.size())});
  };

  Pass& world = frame.cameras.emplace_back();
  for (const Texture* texture : {&picture, &fullWidth, static_cast<const Texture*>(nullptr)}) {
    for (const Shading shading : {Shading::Flat, Shading::Toon}) {
      add(world, {.texture = texture, .shading = shading, .blends = false, .testsDepth = true, .writesDepth = true});
    }
    for (const bool testsDepth : {true, false}) add(world, {.texture = texture, .testsDepth = testsDepth});
    add(frame.interface, {.texture = texture, .clip = {speck}});
  }
  add(world, {.blends = false, .testsDepth = true, .writesDepth = true, .yields = true});
  add(frame.interface, {.texture = &picture, .shading = Shading::Grey, .clip = {speck}});
  add(frame.interface, {.texture = GlyphFor(U'A').field, .shading = Shading::DistanceField, .clip = {speck}});
  return frame;
}

}  // namespace qv
