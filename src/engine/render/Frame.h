#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace qv {

/// What one camera, or the interface, draws.
struct Pass {
  Mat4 viewProjection{1};
  /// In pixels from the bottom left of its target.
  Rect viewport;
  std::optional<Color> clearColor;
  bool smoothsEdges = true;
  /// Else the depth of the passes before it is kept.
  bool clearsDepth = true;
  std::vector<Batch> batches;

  bool operator==(const Pass&) const = default;
};

/// The same camera over the same area, with as many calls: whether the calls draw alike is their own question.
inline bool IsSameSetting(const Pass& now, const Pass& before) {
  return now.viewProjection == before.viewProjection && now.viewport == before.viewport &&
         now.clearColor == before.clearColor && now.smoothsEdges == before.smoothsEdges &&
         now.clearsDepth == before.clearsDepth && now.batches.size() == before.batches.size();
}

/// Where a point of the world falls in the pass's picture, in pixels; none for a point behind its camera.
inline std::optional<Vec2> PixelOf(const Pass& pass, Vec3 position) {
  const Vec4 clip = pass.viewProjection * Vec4{position, 1};
  if (clip.w <= 0) return std::nullopt;
  return pass.viewport.min + (Vec2{clip} / clip.w * 0.5f + 0.5f) * pass.viewport.Size();
}

/// A frame that is ready to be drawn. Its textures must live until then.
struct Frame {
  /// In pixels. The window's letterbox is no part of it.
  glm::ivec2 size{0, 0};
  Color background = kBlack;
  Geometry geometry;
  /// Each is drawn into a buffer of its own, which the interface then shows.
  std::vector<Pass> views;
  std::vector<Pass> cameras;
  Pass interface;

  /// The same geometry and calls; whether their textures changed is another question.
  bool operator==(const Frame&) const = default;

  /// Keeps the geometry's memory.
  void Reset(glm::ivec2 newSize, Color newBackground) {
    size = newSize;
    background = newBackground;
    geometry.vertices.clear();
    geometry.indices.clear();
    views.clear();
    cameras.clear();
    interface.batches.clear();
  }
};

}  // namespace qv
