#include "engine/contacts/Contacts.h"

#include <limits>

#include "engine/core/Lists.h"
#include "engine/core/Work.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

using Hook = void (Component::*)(Collider&);

/// Which hook a contact calls. Pointers to virtual members have no reliable order or equality, so reports carry this.
enum class Phase { Enter, Stay, Leave };

Hook HookOf(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      return &Component::OnContactEnter;
    case Phase::Stay:
      return &Component::OnContactStay;
    case Phase::Leave:
      return &Component::OnContactLeave;
  }
  return nullptr;
}

/// The enabled colliders, oldest first. A disabled one leaves its place empty until the next look at them all, so that
/// many can go in one frame without a search for each.
std::vector<Collider*> colliders;
std::size_t gaps = 0;

/// The values of t, from `first` to `last`, for which some conditions hold.
struct Interval {
  float first, last;

  bool IsEmpty() const { return !(first <= last); }

  /// Keeps those for which `start + t * slope` is not negative.
  void Require(float start, float slope) {
    if (slope > 0) first = std::max(first, -start / slope);
    if (slope < 0) last = std::min(last, -start / slope);
    if (std::isnan(start) || (slope == 0 && start < 0)) last = -1;
  }
};

void Tell(const Collider& listener, Hook hook, Collider& other) {
  const auto& components = listener.GetNode()->Components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->IsActiveAndEnabled()) (components[i].get()->*hook)(other);
  }
}

}  // namespace

struct Contacts::Motion {
  Collider* collider;
  Collider::Pose from, to;
  /// In world space, around the whole move.
  Bounds reach;
  bool isReparented;
};

struct Contacts::Report {
  /// How far into the frame, from 0 to 1.
  float moment;
  Phase phase;
  Collider *body, *zone;
  int spells;
};

std::vector<RayHit> Contacts::RaycastAll(const Ray& ray) {
  CloseGaps();
  std::vector<RayHit> hits;
  for (Collider* collider : colliders) {
    const Mat4 toLocal = glm::inverse(collider->GetNode()->WorldMatrix());
    const Vec3 origin(toLocal * Vec4(ray.origin, 1));
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));
    const Bounds box = collider->LocalBounds();
    Interval inside{0, std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
      inside.Require(origin[axis] - box.min[axis], direction[axis]);
      inside.Require(box.max[axis] - origin[axis], -direction[axis]);
    }
    if (!inside.IsEmpty()) hits.push_back({collider, ray.At(inside.first), inside.first});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Contacts::Raycast(const Ray& ray) {
  const std::vector<RayHit> hits = RaycastAll(ray);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Contacts::Step() {
  CloseGaps();
  std::vector<Motion> bodies, zones;
  for (Collider* collider : colliders) {
    if (collider->kind == Collider::Kind::RaysOnly) continue;
    (collider->kind == Collider::Kind::Zone ? zones : bodies).push_back(TakeMotion(*collider));
  }
  std::vector<Report> reports;
  for (const Motion& body : bodies) {
    for (const Motion& zone : zones) Compare(body, zone, reports);
  }
  std::ranges::stable_sort(reports, {}, &Report::moment);
  for (const Report& report : reports) Deliver(report);
}

void Contacts::Add(Collider& collider) {
  collider.sweep_->place = colliders.size();
  colliders.push_back(&collider);
}

void Contacts::Remove(Collider& collider) {
  const std::size_t place = collider.sweep_->place;
  if (place < colliders.size() && colliders[place] == &collider) {
    colliders[place] = nullptr;
    ++gaps;
  }
  Work::Count(1);
  ++collider.sweep_->spell;
  collider.sweep_->zones.clear();
  if (collider.kind != Collider::Kind::Zone) return;
  for (Collider* body : colliders) {
    if (body) std::erase(body->sweep_->zones, &collider);
  }
}

void Contacts::CloseGaps() {
  // Once a frame at most, and no more than the pass over them all that follows.
  if (gaps == 0) return;
  std::erase(colliders, nullptr);
  for (std::size_t place = 0; place < colliders.size(); ++place) colliders[place]->sweep_->place = place;
  gaps = 0;
}

Contacts::Motion Contacts::TakeMotion(Collider& collider) {
  const bool isReparented = collider.sweep_->parent != collider.GetNode()->Parent();
  const Collider::Pose last = collider.sweep_->start;
  collider.RestartSweep();
  const Collider::Pose& to = collider.sweep_->start;
  const Collider::Pose& from = isReparented ? to : last;
  const Bounds a = Transformed(from.box, from.matrix);
  const Bounds b = Transformed(to.box, to.matrix);
  return {&collider, from, to, {glm::min(a.min, b.min), glm::max(a.max, b.max)}, isReparented};
}

void Contacts::Compare(const Motion& body, const Motion& zone, std::vector<Report>& reports) {
  std::vector<Ref<Collider>>& entered = body.collider->sweep_->zones;
  const bool wasInside = Contains(entered, zone.collider);
  if (!wasInside && !Overlaps(body.reach, zone.reach)) return;

  // In the zone's space, each gap between two faces changes evenly over the frame.
  const Bounds from = Transformed(body.from.box, glm::inverse(zone.from.matrix) * body.from.matrix);
  const Bounds to = Transformed(body.to.box, glm::inverse(zone.to.matrix) * body.to.matrix);
  Interval inside{0, 1};
  for (int axis = 0; axis < 3; ++axis) {
    const auto require = [&](float start, float end) { inside.Require(start, end - start); };
    require(from.max[axis] - zone.from.box.min[axis], to.max[axis] - zone.to.box.min[axis]);
    require(zone.from.box.max[axis] - from.min[axis], zone.to.box.max[axis] - to.min[axis]);
  }

  const int spells = body.collider->sweep_->spell + zone.collider->sweep_->spell;
  const auto report = [&](float moment, Phase phase) {
    reports.push_back({moment, phase, body.collider, zone.collider, spells});
  };
  const bool endsInside = !inside.IsEmpty() && inside.last == 1;
  if (!wasInside) {
    if (inside.IsEmpty()) return;
    report(inside.first, Phase::Enter);
    report(endsInside ? 1 : (inside.first + inside.last) / 2, Phase::Stay);
    if (!endsInside) report(inside.last, Phase::Leave);
  } else if (endsInside) {
    report(1, Phase::Stay);
  } else if (body.isReparented || zone.isReparented) {
    std::erase(entered, zone.collider);
  } else {
    report(inside.IsEmpty() ? 0 : inside.last, Phase::Leave);
  }
}

// Both sides hear a contact that began to be reported, whatever the first does.
void Contacts::Deliver(const Report& report) {
  Collider& body = *report.body;
  Collider& zone = *report.zone;
  if (body.sweep_->spell + zone.sweep_->spell != report.spells) return;
  if (report.phase == Phase::Enter) body.sweep_->zones.emplace_back(&zone);
  if (report.phase == Phase::Leave) std::erase(body.sweep_->zones, &zone);
  Tell(body, HookOf(report.phase), zone);
  Tell(zone, HookOf(report.phase), body);
}

}  // namespace qv
