/*
 * Supplies a box's world-space geometry and ties its time in Contacts to being enabled.
 */
#include "engine/contacts/Collider.h"

#include "engine/contacts/Contacts.h"
#include "engine/scene/Node.h"

namespace qv {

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
  // Without this, the next step would sweep from the pose stored before the collider was disabled.
  RestartSweep();
  Contacts::Add(*this);
}

void Collider::OnDisable() { Contacts::Remove(*this); }

Collider::Pose Collider::CurrentPose() const { return {GetNode()->WorldMatrix(), LocalBounds()}; }

}  // namespace qv
