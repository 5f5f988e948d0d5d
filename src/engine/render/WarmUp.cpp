/*
 * Builds one small frame for each draw state to be warmed up. The lambda `add` makes a frame with
 * a single quad and a single pass, either a camera's or the interface's. The loops run it over
 * textures, shadings, depth tests and clips, 74 frames in all: 34 of the world and 40 of the
 * interface.
 */
#include "engine/render/WarmUp.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace qv {

std::vector<Frame> WarmUpFrames(glm::ivec2 size) {
  // A driver also specialises on which sides of a texture are powers of two. Only a full atlas page's width is.
  static const Texture picture(12, 12);
  // 16 is a power of two and 12 is not. Both textures are static because the frames returned point
  // to them.
  static const Texture fullWidth(16, 12);
  const Rect speck{{0, 0}, {0.01f, 0.01f}};
  const DrawState opaque{.blends = false, .testsDepth = true, .writesDepth = true};
  enum Where { kSmoothedWorld, kPlainWorld, kInterface };
  std::vector<Frame> frames;
  // A speck that shows all of its texture shows it shrunk, and one that shows a point of it, at full size.
  const auto add = [&](Where where, const DrawState& state, bool isShrunk = false) {
    Frame& frame = frames.emplace_back(Frame{.size = size});
    for (const Vec2& corner : Corners(speck)) {
      // Dividing by the speck's far corner spreads the coordinates from 0 to 1; otherwise all four
      // corners share one point.
      frame.geometry.vertices.push_back({.position = {corner, 0}, .uv = isShrunk ? corner / speck.max : Vec2{0}});
    }
    AppendQuadIndices(frame.geometry.indices, 0);
    const auto indexCount = static_cast<std::uint32_t>(frame.geometry.indices.size());
    Pass& pass = where == kInterface ? frame.interface : frame.cameras.emplace_back();
    pass.viewport = {{0, 0}, size};
    pass.smoothsEdges = where == kSmoothedWorld;
    // Gives each world pass a batch that writes depth. FindSmoothedBand passes over a pass without
    // one, so a transparent state alone would not be drawn smoothed.
    if (where != kInterface) pass.batches.push_back({opaque, 0, indexCount});
    pass.batches.push_back({state, 0, indexCount});
  };

  for (const Texture* texture : {&picture, &fullWidth, static_cast<const Texture*>(nullptr)}) {
    for (const bool isShrunk : {false, true}) {
      // Without a texture there is nothing to shrink, and the frame would repeat the one before.
      if (isShrunk && !texture) continue;
      for (const Shading shading : {Shading::Flat, Shading::Toon}) {
        add(kSmoothedWorld,
            {.texture = texture, .shading = shading, .blends = false, .testsDepth = true, .writesDepth = true},
            isShrunk);
      }
      for (const bool testsDepth : {true, false}) {
        add(kSmoothedWorld, {.texture = texture, .testsDepth = testsDepth}, isShrunk);
        // An opaque sprite.
        if (texture) add(kSmoothedWorld, {.texture = texture, .blends = false, .testsDepth = testsDepth}, isShrunk);
      }
      add(kPlainWorld, {.texture = texture, .testsDepth = true}, isShrunk);
    }
  }
  // The state that WorldList gives to outlines, which alone yield there.
  add(kSmoothedWorld, {.blends = false, .testsDepth = true, .writesDepth = true, .yields = true});

  const Clip plain{.rect = speck};
  const Clip soft{.rect = speck, .softRect = speck, .softness = {1, 1}};
  // Copied by value, as each round changes the mask.
  for (Clip clip : {plain, soft}) {
    for (const Clip::Mask mask : {Clip::Mask::None, Clip::Mask::Rounded}) {
      clip.mask = mask;
      add(kInterface, {.clip = clip});
      add(kInterface, {.texture = GlyphFor(U'A').field, .shading = Shading::DistanceField, .clip = clip});
      for (const Texture* texture : {&picture, &fullWidth}) {
        for (const Shading shading : {Shading::Flat, Shading::Grey}) {
          for (const bool isShrunk : {false, true})
            add(kInterface, {.texture = texture, .shading = shading, .clip = clip}, isShrunk);
        }
      }
    }
  }
  return frames;
}

}  // namespace qv
