#include "studio/art/Outline.h"

#include <algorithm>
#include <optional>

namespace qv::studio {
namespace {

using Point = glm::dvec2;

/// How far past the last visible texel the outline keeps, in texels. A picture keeps two smaller levels: a texel of the
/// second stands for four a side, so it spreads the edge by three, and filtering reads four more around a point.
constexpr double kMargin = 8;
/// An outline that keeps more than this share of the rectangle saves too little to be worth its corners.
constexpr double kMostShare = 0.85;

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

double AreaOf(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return twice / 2;
}

/// Anticlockwise, without points on its edges.
std::vector<Point> HullOf(std::vector<Point> points) {
  std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Point> hull(2 * points.size());
  std::size_t count = 0;
  const auto add = [&](Point point, std::size_t floor) {
    while (count >= floor && Cross(hull[count - 1] - hull[count - 2], point - hull[count - 2]) <= 0) --count;
    hull[count++] = point;
  };
  for (const Point& point : points) add(point, 2);
  const std::size_t lower = count + 1;
  for (auto point = points.rbegin() + 1; point != points.rend(); ++point) add(*point, lower);
  hull.resize(count > 1 ? count - 1 : count);
  return hull;
}

/// Each edge moved out by `margin`.
std::vector<Point> Widened(const std::vector<Point>& polygon, double margin) {
  const std::size_t count = polygon.size();
  const auto outward = [&](std::size_t edge) {
    const Point along = glm::normalize(polygon[(edge + 1) % count] - polygon[edge]);
    return Point{along.y, -along.x};
  };
  std::vector<Point> widened;
  for (std::size_t i = 0; i < count; ++i) {
    const Point before = outward((i + count - 1) % count);
    const Point after = outward(i);
    widened.push_back(polygon[i] + margin * (before + after) / (1 + glm::dot(before, after)));
  }
  return widened;
}

/// The part of the polygon inside the rectangle from the origin to `size`.
std::vector<Point> Clipped(std::vector<Point> polygon, Point size) {
  for (int side = 0; side < 4; ++side) {
    const int axis = side % 2;
    const double limit = side < 2 ? 0 : size[axis];
    const auto inside = [&](Point point) { return side < 2 ? point[axis] >= limit : point[axis] <= limit; };
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point from = polygon[i];
      const Point to = polygon[(i + 1) % polygon.size()];
      if (inside(from)) kept.push_back(from);
      if (inside(from) != inside(to))
        kept.push_back(from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis])));
    }
    polygon = std::move(kept);
  }
  return polygon;
}

/// Drops edges one by one until at most `most` corners are left, each time the one whose two neighbours, drawn on
/// until they meet, add the least area; such a corner must stay within the rectangle to `size`.
std::optional<std::vector<Point>> Simplified(std::vector<Point> polygon, std::size_t most, Point size) {
  constexpr double kSlack = 1e-6;
  while (polygon.size() > most) {
    const std::size_t count = polygon.size();
    std::optional<std::pair<double, std::size_t>> best;
    Point bestCorner;
    for (std::size_t i = 0; i < count; ++i) {
      const Point a = polygon[(i + count - 1) % count];
      const Point b = polygon[i];
      const Point c = polygon[(i + 1) % count];
      const Point d = polygon[(i + 2) % count];
      const double turn = Cross(b - a, c - d);
      // The two neighbours part or run side by side, and never meet past the edge.
      if (turn >= -kSlack) continue;
      const Point corner = b + (b - a) * (Cross(c - b, c - d) / turn);
      if (corner.x < -kSlack || corner.y < -kSlack || corner.x > size.x + kSlack || corner.y > size.y + kSlack)
        continue;
      const double added = std::abs(Cross(corner - b, c - b)) / 2;
      if (!best || added < best->first) {
        best = {added, i};
        bestCorner = corner;
      }
    }
    if (!best) return std::nullopt;
    const std::size_t edge = best->second;
    polygon[edge] = bestCorner;
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((edge + 1) % count));
  }
  return polygon;
}

}  // namespace

std::vector<Vec2> OutlineOf(const Bitmap& bitmap) {
  const Point size(bitmap.width, bitmap.height);
  // Each row's first and last texel that shows, by its corners, with y up.
  std::vector<Point> points;
  for (int row = 0; row < bitmap.height; ++row) {
    int first = bitmap.width;
    int last = -1;
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, row)[3] == 0) continue;
      first = std::min(first, x);
      last = x;
    }
    if (last < 0) continue;
    const double top = bitmap.height - row;
    for (const double x : {static_cast<double>(first), last + 1.0}) {
      points.insert(points.end(), {{x, top}, {x, top - 1}});
    }
  }
  if (points.empty()) return {};
  const std::vector<Point> hull = HullOf(std::move(points));
  if (hull.size() < 3) return {};
  const std::optional<std::vector<Point>> outline =
      Simplified(Clipped(Widened(hull, kMargin), size), kMostOutlineCorners, size);
  if (!outline || outline->size() < 3 || AreaOf(*outline) > kMostShare * size.x * size.y) return {};

  std::vector<Vec2> fractions;
  for (const Point& corner : *outline) fractions.push_back(Vec2(glm::clamp(corner / size, 0.0, 1.0)));
  return fractions;
}

}  // namespace qv::studio
