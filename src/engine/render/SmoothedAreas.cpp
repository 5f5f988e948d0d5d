#include "engine/render/SmoothedAreas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {
namespace {

/// Past this many, a mesh apart from the others joins the last area instead: each area costs a copy of its own.
constexpr std::size_t kMostAreas = 24;
/// The smoothed edge of a mesh reaches this far past its vertices, in pixels.
constexpr float kMargin = 1;

/// Merges the areas that overlap until none do.
void MergeOverlapping(std::vector<Rect>& areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t k = i + 1; k < areas.size(); ++k) {
        if (!areas[i].Overlaps(areas[k])) continue;
        areas[i] = areas[i].Including(areas[k]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(k));
        merged = true;
        k = i;
      }
    }
  }
}

enum class Reach { Nowhere, Somewhere, Anywhere };

/// Grows the areas by the pixels that the pass's opaque triangles cover. A triangle that reaches behind the camera may
/// show anywhere.
Reach AddOpaqueTriangles(const Geometry& geometry, const Pass& pass, std::vector<Rect>& areas) {
  Reach reach = Reach::Nowhere;
  std::size_t last = 0;
  for (const Batch& batch : pass.batches) {
    if (!batch.state.writesDepth) continue;
    const auto indices = std::span(geometry.indices).subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
      for (std::size_t corner = i; corner < i + 3; ++corner) {
        const std::optional<Vec2> pixel = PixelOf(pass, geometry.vertices[indices[corner]].position);
        if (!pixel) return Reach::Anywhere;
        bounds = bounds.Including({*pixel, *pixel});
      }
      bounds = Rect{bounds.min - kMargin, bounds.max + kMargin}.Intersection(pass.viewport);
      if (bounds.IsEmpty()) continue;
      // A mesh's triangles come one after another, so the area of the last is the likeliest.
      if (last >= areas.size() || !areas[last].Overlaps(bounds)) {
        const auto found = std::ranges::find_if(areas, [&](const Rect& area) { return area.Overlaps(bounds); });
        last = found != areas.end() || areas.size() < kMostAreas ? found - areas.begin() : areas.size() - 1;
        if (last == areas.size()) areas.push_back(bounds);
      }
      areas[last] = areas[last].Including(bounds);
      reach = Reach::Somewhere;
    }
  }
  return reach;
}

}  // namespace

SmoothedAreas FindSmoothedAreas(const Geometry& geometry, std::span<const Pass> passes, Vec2 pictureSize) {
  const Rect whole{{0, 0}, pictureSize};
  std::vector<Rect> areas;
  std::size_t passCount = 0;
  for (std::size_t index = 0; index < passes.size(); ++index) {
    const Pass& pass = passes[index];
    if (!pass.smoothsEdges) continue;
    const Reach reach = AddOpaqueTriangles(geometry, pass, areas);
    if (reach == Reach::Anywhere) areas = {pass.viewport};
    if (reach != Reach::Nowhere) passCount = index + 1;
  }
  if (passCount == 0) return {};
  // In whole pixels, a rounded edge may touch another area.
  for (Rect& area : areas) area = Rect{glm::floor(area.min), glm::ceil(area.max)}.Intersection(whole);
  MergeOverlapping(areas);
  std::erase_if(areas, [](const Rect& area) { return area.IsEmpty(); });
  if (areas.empty()) return {};
  return {std::move(areas), passCount};
}

}  // namespace qv
