/*
 * Turns swipe directions into unit vectors and checks a finger's movement against them, both
 * through kSigns, whose order must match Note::SwipeDirection.
 */
#include "game/rhythm/judgement/Swipes.h"

#include <array>

namespace qv::Tessaline {
namespace {

/// By `Note::SwipeDirection`.
constexpr std::array<Vec2, 8> kSigns{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
/// The least share of a diagonal swipe's length along each axis.
constexpr float kDiagonalShare = 0.4f;

}  // namespace

Vec2 SwipeVector(Note::SwipeDirection direction) { return glm::normalize(kSigns[static_cast<int>(direction)]); }

bool CompletesSwipe(Vec2 movement, Note::SwipeDirection direction, float threshold) {
  const Vec2 signs = kSigns[static_cast<int>(direction)];
  // Only movement along the axis counts here; drifting sideways neither helps nor harms.
  if (signs.x == 0 || signs.y == 0) return glm::dot(movement, signs) >= threshold;
  const float length = glm::length(movement);
  const Vec2 along = movement * signs;
  // For up and right, (30, 40) is 50 long and its lesser part, 30, passes 20; (10, 49) fails with
  // 10. A part pointing the wrong way is negative and fails too.
  return length > 0 && length >= threshold && std::min(along.x, along.y) >= kDiagonalShare * length;
}

}  // namespace qv::Tessaline
