/*
 * Builds meshes by bending one grid of cells into shape. Sheet asks a callback for a vertex at
 * each grid corner and joins the corners into triangles. The flat shapes place those corners in
 * the xy plane, while the round solids draw a profile, mostly with AddArc, and let Lathe turn it
 * about the y axis. Box is put together from six turned quads instead.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::primitives {
namespace {

constexpr Vec3 kX{1, 0, 0};
constexpr Vec3 kY{0, 1, 0};
constexpr float kOnAxis = 1e-5f;

Vec2 OnCircle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float Part(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// Drops a triangle with two corners within `kOnAxis` of each other, as at a disc's centre or a
// sphere's pole, where a whole grid row shrinks to a point. The vertices stay, so Sheet's index
// arithmetic still holds.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto apart = [&](std::uint32_t i, std::uint32_t j) {
    return glm::distance(mesh.vertices[i].position, mesh.vertices[j].position) > kOnAxis;
  };
  if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A sheet of cells. Seen from its front, columns run to the right and rows upwards.
template <class VertexAt>
Mesh Sheet(int columns, int rows, VertexAt vertexAt) {
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A row has columns + 1 vertices. With 3 columns, the cell at column 1, row 0 has below = 1
      // and above = 5, which gives the triangles 1, 5, 6 and 1, 6, 2.
      const std::uint32_t below = row * (columns + 1) + column;
      const std::uint32_t above = below + columns + 1;
      AddTriangle(mesh, below, above, above + 1);
      AddTriangle(mesh, below, above + 1, below + 1);
    }
  }
  return mesh;
}

MeshVertex FlatVertex(Vec2 point, Vec2 size) { return {.position = {point, 0}, .uv = point / size + 0.5f}; }

void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  for (int step = 0; step <= steps; ++step) {
    profile.push_back(center + radius * OnCircle(std::lerp(fromDegrees, toDegrees, Part(step, steps))));
  }
}

}  // namespace

Mesh Quad(Vec2 size) {
  return Sheet(1, 1, [&](int column, int row) { return FlatVertex((Vec2(column, row) - 0.5f) * size, size); });
}

Mesh CappedQuad(Vec2 size, float cap) {
  // A size.x of 10 and a cap of 2 give -5, -3, 3 and 5.
  const float xs[] = {-size.x / 2, cap - size.x / 2, size.x / 2 - cap, size.x / 2};
  return Sheet(3, 1, [&](int column, int row) { return FlatVertex({xs[column], (row - 0.5f) * size.y}, size); });
}

Mesh Disc(float radius, int segments) { return Ring(0, radius, segments); }

Mesh Ring(float innerRadius, float outerRadius, int segments) {
  return Sheet(segments, 1, [&](int column, int row) {
    // The angle runs clockwise, so that columns go to the right with the outer row above, as Sheet
    // expects of a front.
    return FlatVertex(OnCircle(-360 * Part(column, segments)) * (row ? outerRadius : innerRadius),
                      Vec2{2 * outerRadius});
  });
}

Mesh Polygon(std::span<const Vec2> outline) {
  if (outline.empty()) return {};
  // Starts above zero, so that an outline lying on one axis does not divide by zero in FlatVertex.
  Vec2 extent{kOnAxis};
  for (const Vec2& point : outline) extent = glm::max(extent, glm::abs(point));
  const int count = static_cast<int>(outline.size());
  return Sheet(count, 1, [&](int column, int row) {
    // Walks the anticlockwise outline backwards and closes it: 4 points are taken as 0, 3, 2, 1,
    // 0.
    return FlatVertex(row ? outline[(count - column) % count] : Vec2{0}, 2.0f * extent);
  });
}

Mesh Box(Vec3 size) {
  const Mesh face = Quad({1, 1}).Move({0, 0, -0.5f});
  Mesh box;
  for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) box.Append(Mesh(face).Rotate(degrees, kY));
  for (const float degrees : {90.0f, -90.0f}) box.Append(Mesh(face).Rotate(degrees, kX));
  // Scaling comes last, as the turned unit faces only fit together as a cube.
  return box.Scale(size);
}

Mesh Lathe(std::span<const Vec2> profile, int segments, float degrees) {
  if (profile.size() < 2) return {};
  const int rows = static_cast<int>(profile.size()) - 1;
  return Sheet(segments, rows,
               [&](int column, int row) -> MeshVertex {
                 // A turn of 180 degrees sweeps from 0 to 180, with +z at 90 in the middle.
                 const Vec2 around = OnCircle(90 + degrees * (Part(column, segments) - 0.5f)) * profile[row].x;
                 return {.position = {around.x, profile[row].y, around.y},
                         .uv = {Part(column, segments), Part(row, rows)}};
               })
      .SmoothNormals();
}

Mesh Sphere(float radius, int segments, int rings) {
  std::vector<Vec2> profile;
  AddArc(profile, {0, 0}, radius, -90, 90, rings);
  return Lathe(profile, segments);
}

Mesh Capsule(float radius, float height, int segments, int capRings) {
  // A height below twice the radius gives 0, and so a sphere. Both arcs then meet in the same
  // point, and AddTriangle drops the cells between them.
  const float reach = std::max(height / 2 - radius, 0.0f);
  std::vector<Vec2> profile;
  AddArc(profile, {0, -reach}, radius, -90, 0, capRings);
  AddArc(profile, {0, reach}, radius, 0, 90, capRings);
  return Lathe(profile, segments);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments) {
  const Vec2 profile[] = {{0, -height / 2}, {bottomRadius, -height / 2}, {topRadius, height / 2}, {0, height / 2}};
  return Lathe(profile, segments);
}

Mesh Torus(float radius, float thickness, int segments, int sides) {
  std::vector<Vec2> profile;
  // `thickness` is the tube's diameter. The arc starts at the inner side and passes the bottom
  // first, so its outer half rises as a Lathe profile should.
  AddArc(profile, {radius, 0}, thickness / 2, -180, 180, sides);
  return Lathe(profile, segments);
}

}  // namespace qv::primitives
