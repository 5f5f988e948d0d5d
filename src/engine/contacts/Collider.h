#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// An axis-aligned box.
struct Bounds {
  Vec3 min, max;
};

/// The axis-aligned box around `box` once it is carried by `matrix`.
inline Bounds Transformed(const Bounds& box, const Mat4& matrix) {
  const Vec3 center(matrix * Vec4((box.min + box.max) * 0.5f, 1));
  Vec3 half(0);
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * (box.max[axis] - box.min[axis]) * 0.5f;
  return {center - half, center + half};
}

/// Boxes that only touch overlap.
inline bool Overlaps(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// A trigger box in its node's space. A contact is between a body and a zone, and the components on both nodes hear it.
/// Disabling a collider, deactivating its node or giving it another parent sends no "leave".
class Collider : public Component {
 public:
  /// Every kind is hit by rays.
  enum class Kind { Body, Zone, RaysOnly };

  Kind kind = Kind::Body;
  Vec3 center{0};
  Vec3 size{1};

  Collider() = default;
  Collider(Kind colliderKind, Vec3 boxCenter, Vec3 boxSize) : kind(colliderKind), center(boxCenter), size(boxSize) {}

  Bounds LocalBounds() const { return {center - glm::abs(size) * 0.5f, center + glm::abs(size) * 0.5f}; }
  /// The axis-aligned box around it in world space.
  Bounds WorldBounds() const;
  /// The point of the box nearest to a point, both in world space.
  Vec3 ClosestPoint(Vec3 point) const;

  /// Makes the move since the last frame a jump that crosses nothing. Enabling the collider does so too.
  void RestartSweep();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Contacts;

  struct Pose {
    Mat4 matrix;
    Bounds box;
  };
  struct Sweep {
    Pose start;
    const Node* parent = nullptr;
    /// For a body, the zones that it has entered and not left.
    std::vector<Ref<Collider>> zones;
    /// Counts the disablings, each of which voids the contacts not yet reported.
    int spell = 0;
    /// Its place among the enabled colliders.
    std::size_t place = 0;
  };

  Pose CurrentPose() const;

  Transient<Sweep> sweep_;
};

}  // namespace qv
