/*
 * Turns a stack of point rings into a triangle mesh, with one band of quads between each ring and
 * the next. Loft walks along the rings, has AddRing write their vertices and joins the index lists
 * that it returns. Normals and outline widths are worked out from neighbouring points, so the
 * whole stack must be there before the first vertex is made.
 */
#include "game/cast/model/Loft.h"

#include "engine/core/Lists.h"
#include "game/cast/model/Curves.h"

namespace qv::cast {
namespace {

/// An outline is pushed out further at a corner, to stay as thick as along the sides; this stops it making spikes.
constexpr float kLongestMitre = 1.5f;

// Relies on Direction giving zero for points that coincide. An empty ring passes too, without
// points[0] being read.
bool IsPole(const Ring& ring) {
  return std::ranges::all_of(ring.points, [&](Vec3 point) { return Direction(point - ring.points[0]) == Vec3{0}; });
}

/// The mean of the two edges' directions; the sharper the corner, the shorter it is.
Vec3 Heading(Vec3 before, Vec3 point, Vec3 after) {
  const Vec3 in = Direction(point - before);
  const Vec3 out = Direction(after - point);
  // At the first and last ring the neighbour is the point itself, so one direction is zero. The
  // other then counts in full, and the rim isn't taken for a corner.
  return in == Vec3{0} || out == Vec3{0} ? in + out : (in + out) / 2.0f;
}

MeshVertex VertexAt(const std::vector<Ring>& rings, int row, int column) {
  const int columns = Count(rings[row].points);
  const auto at = [&](int r, int c) {
    return rings[std::clamp(r, 0, Count(rings) - 1)].points[(c + columns) % columns];
  };
  const Vec3 point = at(row, column);
  const Vec3 down = Heading(at(row - 1, column), point, at(row + 1, column));
  const Vec3 around = Heading(at(row, column - 1), point, at(row, column + 1));
  // A right-angled corner has a mean heading 0.71 long and gets an outline of 1.41. At a turn of
  // 120 degrees the length is 0.5, and the limit holds the outline at 1.5.
  const float sharpness = std::min(glm::length(down), glm::length(around));
  return {.position = point,
          .normal = Direction(glm::cross(down, around)),
          .outline = 1 / std::max(sharpness, 1 / kLongestMitre)};
}

MeshVertex PoleAt(const std::vector<Ring>& rings, int row) {
  const Vec3 pole = rings[row].points[0];
  const std::vector<Vec3>& rim = rings[row == 0 ? 1 : row - 1].points;
  Vec3 normal{0};
  for (int i = 0; i < Count(rim); ++i) normal += glm::cross(rim[i] - pole, rim[(i + 1) % Count(rim)] - pole);
  // The rims run the same way round, so the sum that points outwards at the first ring points
  // inwards at a later pole.
  return {.position = pole, .normal = Direction(row == 0 ? normal : -normal)};
}

/// Returns the index of each point's vertex.
std::vector<std::uint32_t> AddRing(Mesh& mesh, const std::vector<Ring>& rings, int row, Paint paint) {
  const bool isPole = IsPole(rings[row]);
  std::vector<std::uint32_t> indices;
  for (int column = 0; column < Count(rings[row].points); ++column) {
    if (!isPole || column == 0) {
      const MeshVertex shape = isPole ? PoleAt(rings, row) : VertexAt(rings, row, column);
      mesh.vertices.push_back(PaintedVertex(shape.position, shape.normal, paint));
      mesh.vertices.back().outline = shape.outline;
    }
    // A pole adds a single vertex, and each of its columns repeats that index.
    indices.push_back(mesh.vertices.size() - 1);
  }
  return indices;
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Compares places, not indices: this drops the flat triangles at poles and those where two rings
  // partly coincide.
  const auto apart = [&](auto i, auto j) { return mesh.vertices[i].position != mesh.vertices[j].position; };
  if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

MeshVertex PaintedVertex(Vec3 position, Vec3 normal, Paint paint) {
  return {.position = position, .normal = normal, .color = paint.color, .swatch = static_cast<int>(paint.swatch)};
}

Mesh Loft(const std::vector<Ring>& rings) {
  Mesh mesh;
  std::vector<std::uint32_t> upper;
  for (int row = 0; row + 1 < Count(rings); ++row) {
    const Paint paint = rings[row].paint;
    // Neighbouring bands share a ring unless the paint changes. Then it is written a second time,
    // so that the two colours meet in a sharp line.
    if (row == 0 || paint != rings[row - 1].paint) upper = AddRing(mesh, rings, row, paint);
    const std::vector<std::uint32_t> lower = AddRing(mesh, rings, row + 1, paint);
    for (int column = 0; column < Count(upper); ++column) {
      const int next = (column + 1) % Count(upper);
      AddTriangle(mesh, upper[column], lower[column], upper[next]);
      AddTriangle(mesh, upper[next], lower[column], lower[next]);
    }
    upper = lower;
  }
  return mesh;
}

}  // namespace qv::cast
