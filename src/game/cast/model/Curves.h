#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/cast/model/Detail.h"

namespace qv::cast {

/// Follows "M x y", "L x y" and "Q cx cy x y", stretched by `scale`, in steps that suit the detail. None when the text
/// is anything else or has fewer than two points.
std::optional<std::vector<Vec2>> FlattenPath(std::string_view path, Vec2 scale, Detail detail);

/// Makes an outline run anticlockwise, without its first point repeated at the end.
void CloseOutline(std::vector<Vec2>& outline);
Vec2 Middle(const std::vector<Vec2>& outline);

/// A curve through the points, with `steps` pieces between each two. `before` and `after` give its ends their heading.
std::vector<Vec4> Spline(const std::vector<Vec4>& points, int steps, Vec4 before, Vec4 after);

/// The zero vector stays as it is.
template <class Vector>
Vector Direction(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vector{0};
}

}  // namespace qv::cast
