#include "engine/contacts/Collider.h"

#include "engine/contacts/Contacts.h"
#include "engine/scene/Node.h"

namespace qv {

Bounds Transformed(const Bounds& box, const Mat4& matrix) {
  const Vec3 center(matrix * Vec4((box.min + box.max) * 0.5f, 1));
  Vec3 half(0);
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * (box.max[axis] - box.min[axis]) * 0.5f;
  return {center - half, center + half};
}

bool Overlaps(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

Bounds Collider::WorldBounds() const { return Transformed(LocalBounds(), GetNode()->WorldMatrix()); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const Bounds box = LocalBounds();
  return GetNode()->ToWorld(glm::clamp(GetNode()->ToLocal(point), box.min, box.max));
}

void Collider::RestartSweep() {
  sweep_->start = CurrentPose();
  sweep_->parent = GetNode()->Parent();
}

void Collider::OnEnable() {
  RestartSweep();
  Contacts::Add(*this);
}

void Collider::OnDisable() { Contacts::Remove(*this); }

Collider::Pose Collider::CurrentPose() const { return {GetNode()->WorldMatrix(), LocalBounds()}; }

}  // namespace qv
