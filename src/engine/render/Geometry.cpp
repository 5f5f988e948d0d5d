/*
 * Packs colours and lays out the corners, indices and batches that drawing code appends to a
 * shared Geometry. Corners and AppendQuadIndices agree on one corner order, anticlockwise from
 * `min`, and Slices cuts a bordered sprite into up to nine cells.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"

namespace qv {
namespace {

/// Rounds half up, as lround does for these, without its call: a vertex's colour is packed for every vertex of every
/// dancer each frame.
std::uint8_t ToByte(float value) {
  // Clamping first keeps the result within a byte. 0.5 gives 127.5 and rounds to 128; 1 gives
  // exactly 255, with no remainder to push it over.
  const float scaled = Clamp01(value) * 255;
  const int whole = static_cast<int>(scaled);
  return static_cast<std::uint8_t>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

}  // namespace

PackedColor Pack(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  // Colours are premultiplied. Half-transparent red becomes (128, 0, 0, 128), or (128, 0, 0, 0)
  // when additive: zero alpha hides nothing beneath.
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

void AppendQuadIndices(std::vector<std::uint32_t>& indices, std::size_t first) {
  const auto corner = static_cast<std::uint32_t>(first);
  indices.insert(indices.end(), {corner, corner + 2, corner + 1, corner, corner + 3, corner + 2});
}

void AppendBatch(Geometry& geometry, std::vector<Batch>& batches, const DrawState& state,
                 std::span<const std::uint32_t> indices, std::uint32_t baseVertex) {
  // Only the last batch is considered, which keeps the drawing order and each batch's indices in
  // one unbroken run.
  if (batches.empty() || batches.back().state != state) {
    batches.push_back({state, static_cast<std::uint32_t>(geometry.indices.size()), 0});
  }
  batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
  const std::size_t first = geometry.indices.size();
  geometry.indices.resize(first + indices.size());
  std::ranges::transform(indices, geometry.indices.data() + first, [=](auto index) { return index + baseVertex; });
}

std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

Slices::Slices(const Rect& rect, const Sprite& sprite, float borderScale) {
  const Vec2 low{sprite.borders.left, sprite.borders.bottom};
  const Vec2 high{sprite.borders.right, sprite.borders.top};
  // The floor avoids dividing by zero for a sprite without borders.
  const Vec2 room = glm::abs(rect.Size()) / glm::max(low + high, Vec2{1e-6f});
  // One factor for both axes, so that round corners stay round.
  const Vec2 scale = std::min({borderScale, room.x, room.y}) * glm::sign(rect.Size());
  const std::array<Vec2, 4> at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array<Vec2, 4> from{Vec2{0}, low / sprite.size, 1.0f - high / sprite.size, Vec2{1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Drops cells without area, such as the middle column once the borders meet.
      if (at[column].x == at[column + 1].x || at[row].y == at[row + 1].y) continue;
      cells_[count_++] = {{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                          {{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}}};
    }
  }
}

}  // namespace qv
