#pragma once

#include "engine/core/Math.h"

namespace qv {

/// Also indexes a `Vec2`.
enum Axis { kHorizontal = 0, kVertical = 1 };

constexpr Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }

/// `Start` is the left or the top. `Stretch` makes children fill the room across a flow, and spreads them along it.
enum class Alignment { Start, Center, End, Stretch };

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  constexpr float Leading(Axis axis) const { return axis == kHorizontal ? left : top; }
  constexpr float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
  bool operator==(const Insets&) const = default;
};

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

}  // namespace qv
