#pragma once

#include <optional>
#include <vector>

#include "engine/contacts/Collider.h"

namespace qv {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance;
};

/// The enabled colliders.
class Contacts {
 public:
  /// Nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray);
  static std::optional<RayHit> Raycast(const Ray& ray);

  /// Sweeps every collider along its motion since the last step and reports the contacts in order of crossing.
  static void Step();

 private:
  friend class Collider;
  struct Motion;
  struct Report;

  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  static void CloseGaps();
  static Motion TakeMotion(Collider& collider);
  static void Compare(const Motion& body, const Motion& zone, std::vector<Report>& reports);
  static void Deliver(const Report& report);
};

}  // namespace qv
