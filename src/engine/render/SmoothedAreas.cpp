#include "engine/render/SmoothedAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ranges>

namespace qv {
namespace {

/// The areas are made of square cells of this many pixels a side that some opaque triangle reaches: a stage of
/// dancers leaves most of its bounding rectangle to the pictures behind them, whose smoothing would cost the most.
constexpr int kCell = 8;
/// The smoothed edge of a mesh reaches this far past its vertices, in pixels.
constexpr float kMargin = 1;

/// Which cells of a picture are to be smoothed.
class CellGrid {
 public:
  explicit CellGrid(Vec2 pictureSize)
      : columns_(static_cast<int>(std::ceil(pictureSize.x / kCell))),
        rows_(static_cast<int>(std::ceil(pictureSize.y / kCell))),
        whole_{{0, 0}, pictureSize},
        marked_(static_cast<std::size_t>(columns_) * rows_, false) {}

  void Mark(const Rect& pixels) {
    const Rect within = pixels.Intersection(whole_);
    if (within.IsEmpty()) return;
    const glm::ivec2 first{glm::floor(within.min / static_cast<float>(kCell))};
    const glm::ivec2 last = glm::min(glm::ivec2{glm::ceil(within.max / static_cast<float>(kCell))} - 1,
                                     glm::ivec2{columns_ - 1, rows_ - 1});
    for (int row = first.y; row <= last.y; ++row) {
      std::fill(marked_.begin() + At(first.x, row), marked_.begin() + At(last.x, row) + 1, std::uint8_t{true});
    }
  }

  /// Each row's runs of marked cells, a run as wide as the one below it joining it.
  std::vector<Rect> Runs() const {
    std::vector<Rect> runs;
    std::vector<std::size_t> below;
    for (int row = 0; row < rows_; ++row) {
      std::vector<std::size_t> here;
      for (int column = 0; column < columns_;) {
        if (!marked_[At(column, row)]) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < columns_ && marked_[At(column, row)]) ++column;
        const Rect run =
            Rect{Vec2{start, row} * static_cast<float>(kCell), Vec2{column, row + 1} * static_cast<float>(kCell)}
                .Intersection(whole_);
        const auto same = std::ranges::find_if(
            below, [&](std::size_t index) { return runs[index].min.x == run.min.x && runs[index].max.x == run.max.x; });
        if (same != below.end()) {
          runs[*same].max.y = run.max.y;
          here.push_back(*same);
        } else {
          here.push_back(runs.size());
          runs.push_back(run);
        }
      }
      below = std::move(here);
    }
    return runs;
  }

 private:
  std::ptrdiff_t At(int column, int row) const { return static_cast<std::ptrdiff_t>(row) * columns_ + column; }

  int columns_;
  int rows_;
  Rect whole_;
  /// Bytes, as filling them is filling memory.
  std::vector<std::uint8_t> marked_;
};

/// The pixels of the vertices from `first` on, each found once for all the triangles that share it.
class Projection {
 public:
  Projection(const Geometry& geometry, const Pass& pass, std::uint32_t first, std::uint32_t count)
      : geometry_(geometry), pass_(pass), first_(first), pixels_(count), isKnown_(count) {}

  const std::optional<Vec2>& PixelAt(std::uint32_t index) {
    const std::uint32_t slot = index - first_;
    if (!isKnown_[slot]) {
      pixels_[slot] = PixelOf(pass_, geometry_.vertices[index].position);
      isKnown_[slot] = true;
    }
    return pixels_[slot];
  }

 private:
  const Geometry& geometry_;
  const Pass& pass_;
  std::uint32_t first_;
  std::vector<std::optional<Vec2>> pixels_;
  std::vector<std::uint8_t> isKnown_;
};

enum class Reach { Nowhere, Somewhere, Anywhere };

/// Marks the cells that the pass's opaque triangles cover. A triangle that reaches behind the camera may show anywhere.
Reach MarkOpaqueTriangles(const Geometry& geometry, const Pass& pass, CellGrid& cells) {
  Reach reach = Reach::Nowhere;
  auto opaqueBatches = pass.batches | std::views::filter([](const Batch& batch) { return batch.state.writesDepth; });
  const auto indicesOf = [&](const Batch& batch) {
    return std::span(geometry.indices).subspan(batch.firstIndex, batch.indexCount);
  };
  std::uint32_t first = UINT32_MAX;
  std::uint32_t last = 0;
  for (const Batch& batch : opaqueBatches) {
    for (const std::uint32_t index : indicesOf(batch)) {
      first = std::min(first, index);
      last = std::max(last, index);
    }
  }
  if (first > last) return Reach::Nowhere;
  Projection projection(geometry, pass, first, last - first + 1);
  for (const Batch& batch : opaqueBatches) {
    const auto indices = indicesOf(batch);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
      for (std::size_t corner = i; corner < i + 3; ++corner) {
        const std::optional<Vec2>& pixel = projection.PixelAt(indices[corner]);
        if (!pixel) return Reach::Anywhere;
        bounds = bounds.Including({*pixel, *pixel});
      }
      bounds = Rect{bounds.min - kMargin, bounds.max + kMargin}.Intersection(pass.viewport);
      if (bounds.IsEmpty()) continue;
      cells.Mark(bounds);
      reach = Reach::Somewhere;
    }
  }
  return reach;
}

}  // namespace

SmoothedAreas FindSmoothedAreas(const Geometry& geometry, std::span<const Pass> passes, Vec2 pictureSize) {
  CellGrid cells(pictureSize);
  std::size_t passCount = 0;
  for (std::size_t index = 0; index < passes.size(); ++index) {
    const Pass& pass = passes[index];
    if (!pass.smoothsEdges) continue;
    const Reach reach = MarkOpaqueTriangles(geometry, pass, cells);
    if (reach == Reach::Anywhere) cells.Mark(pass.viewport);
    if (reach != Reach::Nowhere) passCount = index + 1;
  }
  if (passCount == 0) return {};
  std::vector<Rect> areas = cells.Runs();
  if (areas.empty()) return {};
  return {std::move(areas), passCount};
}

}  // namespace qv
