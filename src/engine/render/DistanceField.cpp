/*
 * Turns closed outlines into a grid of signed distances. Each segment lowers the squared distance
 * of the cells near it and marks where it changes the winding along a row. A final sweep sums the
 * marks from the left to choose the signs, which is why the outlines must be closed.
 */
#include "engine/render/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

struct Grid {
  int width;
  int height;

  /// The first cell whose centre is at or past the coordinate.
  int Column(float x) const { return std::clamp(static_cast<int>(std::ceil(x - 0.5f)), 0, width); }
  // A y of 2.3 gives row 2, whose centre is at 2.5; 2.6 gives row 3.
  int Row(float y) const { return std::clamp(static_cast<int>(std::ceil(y - 0.5f)), 0, height); }
};

void Approach(const Segment& segment, Grid grid, float reach, std::vector<float>& squares) {
  const Vec2 low = glm::min(segment.from, segment.to) - reach;
  const Vec2 high = glm::max(segment.from, segment.to) + reach;
  const Vec2 along = segment.to - segment.from;
  // The lower bound lets a segment of no length count as a point.
  const Vec2 projector = along / std::max(glm::dot(along, along), 1e-9f);
  const int firstColumn = grid.Column(low.x);
  const int endColumn = grid.Column(high.x);
  for (int y = grid.Row(low.y); y < grid.Row(high.y); ++y) {
    for (int x = firstColumn; x < endColumn; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - segment.from;
      const Vec2 away = offset - along * std::clamp(glm::dot(offset, projector), 0.0f, 1.0f);
      float& square = squares[y * grid.width + x];
      square = std::min(square, glm::dot(away, away));
    }
  }
}

/// Notes, in each row that the segment crosses, how the winding number changes and in which cell.
void Cross(const Segment& segment, Grid grid, std::vector<int>& turns) {
  const Vec2 along = segment.to - segment.from;
  const auto [low, high] = std::minmax(segment.from.y, segment.to.y);
  // The row at `high` is left out, so a vertex shared by two segments is counted once, and a level
  // segment has no rows and so never divides by zero.
  for (int y = grid.Row(low); y < grid.Row(high); ++y) {
    const int x = grid.Column(segment.from.x + along.x * (static_cast<float>(y) + 0.5f - segment.from.y) / along.y);
    // A crossing left of the grid is clamped to column 0 and still counts; one past the right edge
    // affects no cell.
    if (x < grid.width) turns[y * grid.width + x] += along.y > 0 ? 1 : -1;
  }
}

}  // namespace

std::vector<float> SignedDistances(std::span<const Segment> outlines, int width, int height, float reach) {
  // Starting from the square of `reach` caps the distance where no segment comes near.
  std::vector<float> field(static_cast<std::size_t>(width) * height, reach * reach);
  std::vector<int> turns(field.size());
  for (const Segment& segment : outlines) {
    Approach(segment, {width, height}, reach, field);
    Cross(segment, {width, height}, turns);
  }
  for (int y = 0; y < height; ++y) {
    int winding = 0;
    for (int cell = y * width; cell < (y + 1) * width; ++cell) {
      winding += turns[cell];
      field[cell] = std::sqrt(field[cell]) * (winding != 0 ? 1.0f : -1.0f);
    }
  }
  return field;
}

}  // namespace qv
