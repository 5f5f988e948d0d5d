#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

struct MeshVertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 0, -1};
  /// A point of the material's picture: (0, 0) is its bottom left.
  Vec2 uv{0, 0};
  Color color = kWhite;
  /// Which matrix of the renderer's pose moves it.
  int joint = 0;
  /// Which of the renderer's materials it takes; a triangle goes by its first corner.
  int slot = 0;
  /// Scales the material's outline here; 0 for eyes, trims and other details that want none.
  float outline = 1;
  /// Which colour of the material's palette multiplies it.
  int swatch = 0;
  /// How much of the toon shadow it takes; 0 keeps a face clear.
  float shade = 1;
};

/// Triangles whose front is the side from which their corners run clockwise.
/// The editing calls return the mesh, so they chain: `Sphere(0.5f).Paint(skin).Move({0, 1, 0}).Bind(kHead)`.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

  Mesh& Append(const Mesh& other);
  /// A mirroring transform also turns the triangles, so that they still face outwards.
  Mesh& Transform(const Mat4& transform);
  Mesh& Move(Vec3 offset);
  Mesh& Scale(Vec3 factors);
  Mesh& Rotate(float degrees, Vec3 axis);
  Mesh& Paint(Color color);
  /// Shades from the lowest vertex to the highest.
  Mesh& PaintGradient(Color bottom, Color top);
  Mesh& Bind(int joint);
  Mesh& UseSlot(int slot);
  Mesh& UseSwatch(int swatch);
  Mesh& Outline(float scale);
  Mesh& Shade(float amount);
  /// Recomputes the normals, shared between vertices at the same place; an outline needs that to be unbroken.
  Mesh& SmoothNormals();
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace qv
