/*
 * Lays drawings onto an ellipsoid: filled patches, stroked lines, and a shell with an inked edge.
 * Patches and lines are projected from the front by SpotInFront, while a shell works with angles
 * through SpotAround. Both end in SpotAt, which gives a point and its normal. Loft skins the
 * filled areas, and Stroke writes its own flat quads.
 */
#include "game/cast/model/Wraps.h"

#include "engine/core/Lists.h"
#include "game/cast/model/Curves.h"
#include "game/cast/model/Loft.h"

namespace qv::cast {
namespace {

// Keeps stacked drawings apart in depth: one on layer 2 floats 0.01 above the surface.
constexpr float kLayerHeight = 0.005f;
constexpr int kCloseUpPatchRings = 2;
constexpr int kDotSides = 8;
/// The cosine of the sharpest bend that a stroke takes in one piece.
constexpr float kGentleBend = 0.85f;
constexpr float kEdgeWidth = 0.024f;
constexpr int kStageShellRows = 5;
constexpr int kCloseUpShellRows = 13;
/// The widest gap between a shell's columns, in degrees.
constexpr float kStageShellGap = 28;
constexpr float kCloseUpShellGap = 8;

/// A point of a surface.
struct Spot {
  Vec3 position;
  Vec3 normal;
};

Spot SpotAt(const Surface& surface, Vec3 onUnitBall, float lift) {
  // Dividing by the size, where the position multiplies, keeps the normal at right angles to a
  // stretched ball. No part of the size may be zero.
  const Vec3 normal = Direction(onUnitBall / surface.size);
  return {surface.at + onUnitBall * surface.size + normal * lift, normal};
}

Spot SpotInFront(const Draft& draft, Vec2 point) {
  const Vec2 placed = Vec2{draft.shape.at + Euler(draft.shape.turn) * Vec3{point, 0}};
  const Vec2 unit = (placed - Vec2{draft.surface.at}) / Vec2{draft.surface.size};
  // A point 0.6 of the way out sits at a depth of 0.8. Beyond the silhouette the root would be of
  // a negative number; the clamp gives such points a depth of 0.
  const float depth = std::sqrt(Clamp01(1 - glm::dot(unit, unit)));
  return SpotAt(draft.surface, {unit, depth}, draft.shape.layer * kLayerHeight);
}

/// `polar` holds the radians round from the front, and down from the top.
Spot SpotAround(const Surface& surface, Vec2 polar, float lift) {
  const float radius = std::sin(polar.y);
  return SpotAt(surface, {radius * std::sin(polar.x), std::cos(polar.y), radius * std::cos(polar.x)}, lift);
}

Mesh Dot(const Spot& spot, float radius, Paint paint) {
  const Quat facing = LookRotation(spot.normal);
  Ring rim{{}, paint};
  for (int i = 0; i < kDotSides; ++i) {
    const float angle = 2 * kPi * i / kDotSides;
    rim.points.push_back(spot.position + facing * Vec3{std::cos(angle), std::sin(angle), 0} * radius);
  }
  // The inner ring is a pole, so Loft makes a fan of eight triangles around a single middle
  // vertex.
  return Loft({{std::vector(kDotSides, spot.position), paint}, rim});
}

Mesh Stroke(const std::vector<Spot>& spots, float width, Paint paint, bool roundEnds) {
  const int last = Count(spots) - 1;
  const auto heading = [&](int i) {
    // Zero beyond either end, so the ends of a stroke never count as gentle and can get their
    // dots.
    return i < 0 || i >= last ? Vec3{0} : Direction(spots[i + 1].position - spots[i].position);
  };
  const auto isGentle = [&](int i) { return glm::dot(heading(i - 1), heading(i)) > kGentleBend; };

  Mesh mesh;
  for (int i = 0; i < last; ++i) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const int end : {i, i + 1}) {
      const auto& [position, normal] = spots[end];
      // At a gentle bend both pieces use the sum of the two headings, so their edges meet. At one
      // sharper than about 32 degrees each piece ends square, and a dot covers the gap if round
      // ends are wanted.
      const Vec3 along = isGentle(end) ? heading(end - 1) + heading(end) : heading(i);
      const Vec3 left = Direction(glm::cross(normal, along)) * (width / 2);
      mesh.vertices.push_back(PaintedVertex(position + left, normal, paint));
      mesh.vertices.push_back(PaintedVertex(position - left, normal, paint));
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
  for (int i = 0; roundEnds && i <= last; ++i) {
    if (!isGentle(i)) mesh.Append(Dot(spots[i], width / 2, paint));
  }
  return mesh.Outline(0);
}

/// The shell's edge in polar form, once round.
std::vector<Vec2> EdgeOf(const Draft& draft) {
  const Surface& surface = draft.surface;
  const float gap = Radians(draft.IsCloseUp() ? kCloseUpShellGap : kStageShellGap);
  std::vector<Vec2> edge;
  for (const Vec2& point : draft.path) {
    // The clamp puts heights above or below the surface at its poles, since acos has no answer for
    // them.
    const Vec2 polar{point.x / surface.size.x,
                     std::acos(std::clamp((point.y - surface.at.y) / surface.size.y, -1.0f, 1.0f))};
    const Vec2 from = edge.empty() ? polar : edge.back();
    // Points 30 degrees apart are joined in 4 steps in close-up and in 2 on stage. The first point
    // starts from itself and goes in once.
    const int steps = std::max(1, CeilToInt(std::abs(polar.x - from.x) / gap));
    for (int i = 1; i <= steps; ++i) edge.push_back(Lerp(from, polar, static_cast<float>(i) / steps));
  }
  return edge;
}

}  // namespace

Mesh BuildPatch(const Draft& draft) {
  std::vector<Vec2> outline = draft.path;
  if (outline.empty()) return {};
  CloseOutline(outline);
  const Vec2 center = Middle(outline);
  const int bands = draft.IsCloseUp() ? kCloseUpPatchRings : 1;

  std::vector<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    Ring& ring = rings.emplace_back(std::vector<Vec3>(), draft.PaintOf(0));
    for (const Vec2& point : outline) {
      // Each ring is projected on its own, so the close-up's halfway ring follows the curve
      // instead of cutting through it. At i = 0 the points all meet in a pole.
      ring.points.push_back(SpotInFront(draft, Lerp(center, point, static_cast<float>(i) / bands)).position);
    }
  }
  return Loft(rings).Outline(0);
}

Mesh BuildLine(const Draft& draft) {
  std::vector<Spot> spots;
  for (const Vec2& point : draft.path) spots.push_back(SpotInFront(draft, point));
  // On stage the ends stay square and sharp bends stay open, which saves the triangles of the
  // dots.
  return Stroke(spots, draft.shape.width, draft.PaintOf(0), draft.IsCloseUp());
}

Mesh BuildShell(const Draft& draft) {
  const std::vector<Vec2> edge = EdgeOf(draft);
  if (edge.size() < 2) return {};
  // The angle grows from the top down, so the greatest one belongs to the lowest point.
  const float lowest = std::ranges::max(edge, {}, [](Vec2 polar) { return polar.y; }).y;
  const int rows = draft.IsCloseUp() ? kCloseUpShellRows : kStageShellRows;

  // The rows are level, and each column ends where it meets the edge.
  std::vector<Ring> rings;
  for (int row = 0; row <= rows; ++row) {
    Ring& ring = rings.emplace_back(std::vector<Vec3>(), draft.PaintOf(0));
    // Leaves out the edge's last point: the path is taken to end where it began, and Loft closes
    // the ring itself.
    for (int i = 0; i + 1 < Count(edge); ++i) {
      // With a lowest angle of 2 and 5 rows, a column whose edge is at 1 gets 0, 0.4, 0.8 and then
      // 1 three times. Loft drops the triangles that collapse there.
      ring.points.push_back(
          SpotAround(draft.surface, {edge[i].x, std::min(edge[i].y, lowest * row / rows)}, 0).position);
    }
  }
  Mesh mesh = Loft(rings).Outline(1);
  // Where columns have run into the edge, neighbouring points coincide and tell Loft little about
  // the slope, so the surface's own normals take over. Dividing by the size leads back to the unit
  // ball.
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.normal = SpotAt(draft.surface, (vertex.position - draft.surface.at) / draft.surface.size, 0).normal;
  }

  std::vector<Spot> spots;
  // Lifted by one layer, so that the ink lies on top of the shell and not in it.
  for (const Vec2& polar : edge) spots.push_back(SpotAround(draft.surface, polar, kLayerHeight));
  return mesh.Append(Stroke(spots, kEdgeWidth, {Swatch::Ink}, draft.IsCloseUp()));
}

}  // namespace qv::cast
