#include "engine/render/WarmUp.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace qv {

std::vector<Frame> WarmUpFrames(glm::ivec2 size) {
  // A driver also specialises on which sides of a texture are powers of two. Only a full atlas page's width is.
  static const Texture picture(12, 12);
  static const Texture fullWidth(16, 12);
  const Rect speck{{0, 0}, {0.01f, 0.01f}};
  enum Where { kWorld, kInterface };
  std::vector<Frame> frames;
  const auto add = [&](Where where, const DrawState& state) {
    Frame& frame = frames.emplace_back(Frame{.size = size});
    for (const Vec2& corner : Corners(speck)) frame.geometry.vertices.push_back({.position = {corner, 0}});
    AppendQuadIndices(frame.geometry.indices, 0);
    Pass& pass = where == kWorld ? frame.cameras.emplace_back() : frame.interface;
    pass.viewport = {{0, 0}, size};
    pass.batches.push_back({state, 0, static_cast<std::uint32_t>(frame.geometry.indices.size())});
  };

  for (const Texture* texture : {&picture, &fullWidth, static_cast<const Texture*>(nullptr)}) {
    for (const Shading shading : {Shading::Flat, Shading::Toon}) {
      add(kWorld, {.texture = texture, .shading = shading, .blends = false, .testsDepth = true, .writesDepth = true});
    }
    for (const bool testsDepth : {true, false}) add(kWorld, {.texture = texture, .testsDepth = testsDepth});
    add(kInterface, {.texture = texture, .clip = {speck}});
  }
  add(kWorld, {.blends = false, .testsDepth = true, .writesDepth = true, .yields = true});
  add(kInterface, {.texture = &picture, .shading = Shading::Grey, .clip = {speck}});
  add(kInterface, {.texture = GlyphFor(U'A').field, .shading = Shading::DistanceField, .clip = {speck}});
  return frames;
}

}  // namespace qv
