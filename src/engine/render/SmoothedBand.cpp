/*
 * Finds the band of picture rows that the depth-writing batches of edge-smoothing passes can
 * reach. OpaqueRows projects the vertices of one pass to heights from -1 to 1. FindSmoothedBand
 * maps these through the pass's viewport to pixels, joins them into one band and counts the passes
 * up to the last that adds to it.
 */
#include "engine/render/SmoothedBand.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>

namespace qv {
namespace {

// Starts inside out, so that the first vertex sets both ends; rows left that way count as empty.
struct Rows {
  float low = INFINITY;
  float high = -INFINITY;
};

/// From -1 at the foot of the pass's picture to 1 at its top.
Rows OpaqueRows(const Geometry& geometry, const Pass& pass) {
  const Vec4 toHeight = glm::row(pass.viewProjection, 1);
  const Vec4 toDistance = glm::row(pass.viewProjection, 3);
  Rows rows;
  for (const Batch& batch : pass.batches) {
    if (!batch.state.writesDepth) continue;
    for (const std::uint32_t index : std::span(geometry.indices).subspan(batch.firstIndex, batch.indexCount)) {
      const Vec4 position{geometry.vertices[index].position, 1};
      const float distance = glm::dot(toDistance, position);
      // A triangle that reaches behind the camera may show anywhere.
      if (distance <= 0) return {-1, 1};
      const float height = glm::dot(toHeight, position) / distance;
      rows = {std::min(rows.low, height), std::max(rows.high, height)};
    }
  }
  // A mesh wholly above the picture comes out inside out too: 1.5 to 2 becomes 1.5 to 1, which the
  // caller skips.
  return {std::max(rows.low, -1.f), std::min(rows.high, 1.f)};
}

}  // namespace

SmoothedBand FindSmoothedBand(const Geometry& geometry, std::span<const Pass> passes, Vec2 pictureSize) {
  Rows pixels;
  std::size_t passCount = 0;
  for (std::size_t index = 0; index < passes.size(); ++index) {
    const Pass& pass = passes[index];
    const Rows rows = pass.smoothsEdges ? OpaqueRows(geometry, pass) : Rows{};
    if (rows.low >= rows.high) continue;
    const auto toPixels = [&](float row) { return pass.viewport.Center().y + row * pass.viewport.Height() / 2; };
    pixels = {std::min(pixels.low, toPixels(rows.low)), std::max(pixels.high, toPixels(rows.high))};
    passCount = index + 1;
  }
  if (passCount == 0) return {};
  // Rounds outwards with a pixel to spare: 10.3 to 20.2 becomes 9 to 22.
  const Rect area{{0, std::floor(pixels.low) - 1}, {pictureSize.x, std::ceil(pixels.high) + 1}};
  return {area.Intersection({{0, 0}, pictureSize}), passCount};
}

}  // namespace qv
