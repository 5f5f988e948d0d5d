/*
 * Edits triangle meshes in place: joins them, moves them, paints them and recomputes their
 * normals. The moving calls all go through Transform, which keeps normals and winding right, and
 * the calls that set one vertex field go through SetAll. Each works on the vertices present at the
 * time, so the order of a chain matters: a Rotate after a Move swings the mesh around the origin.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

namespace qv {
namespace {

/// Vertices nearer than this are at the same place.
constexpr float kWeldDistance = 1e-4f;

template <class T>
Mesh& SetAll(Mesh& mesh, T MeshVertex::* field, T value) {
  for (MeshVertex& vertex : mesh.vertices) vertex.*field = value;
  return mesh;
}

// The fallback spares a zero vector the division by its length, which would give NaN.
Vec3 UnitOr(Vec3 vector, Vec3 fallback) { return glm::length(vector) > 0 ? glm::normalize(vector) : fallback; }

// Rounds to a grid, so x = 0.5 and x = 0.50003 both fall in cell 5000. The joint is part of the
// key: vertices that move apart do not share a normal.
std::tuple<int, int, int, int> PlaceOf(const MeshVertex& vertex) {
  const glm::ivec3 cell{glm::round(vertex.position / kWeldDistance)};
  return {cell.x, cell.y, cell.z, vertex.joint};
}

}  // namespace

Mesh& Mesh::Append(const Mesh& other) {
  // Taken before the insertion: with 4 vertices present, the other mesh's index 2 becomes 6.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(base + index);
  return *this;
}

Mesh& Mesh::Transform(const Mat4& transform) {
  const glm::mat3 linear{transform};
  const bool mirrors = glm::determinant(linear) < 0;
  // The cofactors turn normals as the inverse transpose would, and exist for a flattening transform too.
  const glm::mat3 turn{glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                       glm::cross(linear[0], linear[1])};
  for (MeshVertex& vertex : vertices) {
    vertex.position = transform * Vec4{vertex.position, 1};
    // In a mirroring transform the cofactors point the normals backwards, hence the -1: scaling x
    // by -1 takes normal (1, 0, 0) to (-1, 0, 0). A normal that a flattening reduces to zero keeps
    // its old value.
    vertex.normal = UnitOr(turn * vertex.normal * (mirrors ? -1.0f : 1.0f), vertex.normal);
  }
  for (std::size_t i = 0; mirrors && i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return *this;
}

Mesh& Mesh::Move(Vec3 offset) { return Transform(glm::translate(Mat4{1}, offset)); }

Mesh& Mesh::Scale(Vec3 factors) { return Transform(glm::scale(Mat4{1}, factors)); }

Mesh& Mesh::Rotate(float degrees, Vec3 axis) { return Transform(glm::rotate(Mat4{1}, Radians(degrees), axis)); }

Mesh& Mesh::Paint(Color color) { return SetAll(*this, &MeshVertex::color, color); }

Mesh& Mesh::PaintGradient(Color bottom, Color top) {
  if (vertices.empty()) return *this;
  const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const auto& each) { return each.position.y; });
  // The lower limit avoids dividing by zero: a flat mesh takes the bottom colour.
  const float height = std::max(highest.position.y - lowest.position.y, kWeldDistance);
  for (MeshVertex& vertex : vertices)
    vertex.color = Lerp(bottom, top, (vertex.position.y - lowest.position.y) / height);
  return *this;
}

Mesh& Mesh::Bind(int joint) { return SetAll(*this, &MeshVertex::joint, joint); }

Mesh& Mesh::UseSlot(int slot) { return SetAll(*this, &MeshVertex::slot, slot); }

Mesh& Mesh::UseSwatch(int swatch) { return SetAll(*this, &MeshVertex::swatch, swatch); }

Mesh& Mesh::Outline(float scale) { return SetAll(*this, &MeshVertex::outline, scale); }

Mesh& Mesh::Shade(float amount) { return SetAll(*this, &MeshVertex::shade, amount); }

Mesh& Mesh::SmoothNormals() {
  std::map<std::tuple<int, int, int, int>, Vec3> sums;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const MeshVertex& vertex = vertices[indices[i + corner]];
      const Vec3 a = UnitOr(vertices[indices[i + (corner + 1) % 3]].position - vertex.position, Vec3{0});
      const Vec3 b = UnitOr(vertices[indices[i + (corner + 2) % 3]].position - vertex.position, Vec3{0});
      // Weighing by the corner's angle makes the result independent of how a face was cut into triangles.
      const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
      // A triangle without area has a zero cross product and adds nothing.
      sums.try_emplace(PlaceOf(vertex), 0.0f).first->second += UnitOr(glm::cross(a, b), Vec3{0}) * angle;
    }
  }
  for (MeshVertex& vertex : vertices) {
    // Vertices outside all triangles, or whose sum cancels out, keep their normal.
    if (const auto sum = sums.find(PlaceOf(vertex)); sum != sums.end())
      vertex.normal = UnitOr(sum->second, vertex.normal);
  }
  return *this;
}

}  // namespace qv
