/*
 * Makes point lists for shapes: path text becomes a polyline, outlines get a common direction, and
 * sparse points become a smooth curve. Path curves are cut into straight pieces, whose number
 * depends on the detail and on the size after scaling. The outline functions and the spline need
 * at least one point.
 */
#include "game/cast/model/Curves.h"

#include <glm/gtx/spline.hpp>

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv::cast {
namespace {

constexpr float kStageStep = 0.15f;
constexpr float kCloseUpStep = 0.06f;
constexpr int kFewestCloseUpSteps = 3;
constexpr float kSamePoint = 1e-5f;

// A length of 0.5 takes 4 pieces for the stage and 9 for a close-up.
int StepsFor(float length, Detail detail) {
  if (detail == Detail::Stage) return std::max(1, CeilToInt(length / kStageStep));
  return std::max(kFewestCloseUpSteps, CeilToInt(length / kCloseUpStep));
}

void AddCurve(std::vector<Vec2>& points, Vec2 control, Vec2 end, Detail detail) {
  const Vec2 start = points.back();
  // Measured straight from start to end, so a deep bulge gets no extra pieces.
  const int steps = StepsFor(glm::distance(start, end), detail);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    points.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  }
}

}  // namespace

std::optional<std::vector<Vec2>> FlattenPath(std::string_view path, Vec2 scale, Detail detail) {
  const std::vector<std::string> words = Split(path, ' ');
  int next = 0;
  const auto readPoint = [&]() -> std::optional<Vec2> {
    if (!HasIndex(words, next + 1)) return std::nullopt;
    const std::optional<float> x = ParseFloat(words[next++]);
    const std::optional<float> y = ParseFloat(words[next++]);
    return x && y ? std::optional(Vec2{*x, *y} * scale) : std::nullopt;
  };

  std::vector<Vec2> points;
  while (HasIndex(words, next)) {
    const std::string& command = words[next++];
    const std::optional<Vec2> point = readPoint();
    // "M" must come first and cannot come again, so `AddCurve` can count on a point to start from.
    if (!point || points.empty() != (command == "M")) return std::nullopt;
    if (command == "M" || command == "L") {
      points.push_back(*point);
      continue;
    }
    const std::optional<Vec2> end = readPoint();
    if (command != "Q" || !end) return std::nullopt;
    AddCurve(points, *point, *end, detail);
  }
  return points.size() > 1 ? std::optional(points) : std::nullopt;
}

void CloseOutline(std::vector<Vec2>& outline) {
  if (glm::distance(outline.front(), outline.back()) < kSamePoint) outline.pop_back();
  float area = 0;
  Vec2 last = outline.back();
  for (const Vec2& point : outline) {
    area += last.x * point.y - last.y * point.x;
    last = point;
  }
  // The sum is twice the signed area: (0,0), (0,1), (1,1), (1,0) gives -2, which is clockwise, and
  // is reversed.
  if (area < 0) std::ranges::reverse(outline);
}

Vec2 Middle(const std::vector<Vec2>& outline) {
  // Uses the bounding box rather than the average, so that bunched points do not pull the middle
  // towards them.
  Rect bounds{outline.front(), outline.front()};
  for (const Vec2& point : outline) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds.Center();
}

std::vector<Vec4> Spline(const std::vector<Vec4>& points, int steps, Vec4 before, Vec4 after) {
  const auto at = [&](int i) { return i < 0 ? before : i < Count(points) ? points[i] : after; };
  // Halves the angle between the pieces on either side of a point, so that they meet without a
  // corner.
  const auto heading = [&](int i) { return Direction(Direction(at(i + 1) - at(i)) + Direction(at(i) - at(i - 1))); };

  std::vector<Vec4> curve;
  for (int i = 0; i + 1 < Count(points); ++i) {
    const float length = glm::distance(at(i), at(i + 1));
    // Stops short of the next point, which starts the next piece; the final one is added after the
    // loop. Four points with 5 steps give 16.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      curve.push_back(glm::hermite(at(i), heading(i) * length, at(i + 1), heading(i + 1) * length, t));
    }
  }
  curve.push_back(points.back());
  return curve;
}

}  // namespace qv::cast
