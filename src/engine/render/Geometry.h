#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class Texture;
struct Sprite;

/// Premultiplied RGBA. An alpha of 0 adds light, so additive and normal shapes share draw calls.
using PackedColor = std::array<std::uint8_t, 4>;

PackedColor Pack(Color color, bool additive = false);

/// The one vertex format. Everything is transformed before it gets here, which is what lets it be batched.
struct Vertex {
  Vec3 position;
  Vec2 uv;
  PackedColor color;
  /// Toon: x is how squarely the light falls. Distance field: x is the edge, y its sharpness.
  Vec2 shading;

  bool operator==(const Vertex&) const = default;
};

struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  bool operator==(const Geometry&) const = default;
};

/// Appends the two triangles of the quad whose anticlockwise corners start at `first`, facing the viewer.
void AppendQuadIndices(std::vector<std::uint32_t>& indices, std::size_t first);

enum class Shading : std::uint8_t { Flat, Grey, Toon, DistanceField };

/// What limits a shape of the interface, in canvas units.
struct Clip {
  Rect rect;
  /// Alpha rises from the edges of `softRect` over `softness`.
  Rect softRect;
  Vec2 softness{0, 0};

  enum class Mask : std::uint8_t { None, Rounded, Picture };
  Mask mask = Mask::None;
  bool inverted = false;
  /// A canvas point (x, y, 1) times each row gives the point in pixels from the mask's centre.
  Vec3 maskRowX{0, 0, 0};
  Vec3 maskRowY{0, 0, 0};
  /// In pixels.
  Vec2 maskHalfSize{0, 0};
  float maskRadius = 0;
  const Texture* maskTexture = nullptr;
  /// The texture coordinates of the mask's bottom left (xy) and top right (zw).
  Vec4 maskUv{0, 0, 0, 0};

  bool IsSoft() const { return softness.x > 0 || softness.y > 0; }
  bool operator==(const Clip&) const = default;
};

/// All that shapes must have in common to share a draw call.
struct DrawState {
  static constexpr int kNoView = -1;

  const Texture* texture = nullptr;
  /// Shows this camera view in place of a texture.
  int view = kNoView;
  Shading shading = Shading::Flat;
  bool blends = true;
  bool testsDepth = false;
  bool writesDepth = false;
  bool cullBack = false;
  /// Loses close calls of depth, so that no speck of an outline shows through its own mesh.
  bool yields = false;
  /// Interface only.
  Clip clip;

  bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct Batch {
  DrawState state;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;

  bool operator==(const Batch&) const = default;
};

/// Adds triangles to the last draw call when the state allows it, or else to a new one.
void AppendBatch(Geometry& geometry, std::vector<Batch>& batches, const DrawState& state,
                 std::span<const std::uint32_t> indices, std::uint32_t baseVertex = 0);

/// Anticlockwise from the bottom left.
std::array<Vec2, 4> Corners(const Rect& rect);

/// A rectangle, and the part of a picture that it shows: (0, 0) to (1, 1) is all of it.
struct Patch {
  Rect rect;
  Rect part{{0, 0}, {1, 1}};
};

/// The up to nine patches of a sliced sprite.
class Slices {
 public:
  Slices(const Rect& rect, const Sprite& sprite, float borderScale);

  const Patch* begin() const { return cells_.data(); }
  const Patch* end() const { return cells_.data() + count_; }

 private:
  std::array<Patch, 9> cells_;
  int count_ = 0;
};

}  // namespace qv
