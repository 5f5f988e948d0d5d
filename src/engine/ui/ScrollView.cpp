#include "engine/ui/ScrollView.h"

#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

// Rates are those of exponential decay, per second; speeds are in canvas units a second.
constexpr float kFriction = 2.4f;
constexpr float kFrictionPastEnd = 28;
constexpr float kSpringRate = 13;
constexpr float kSpeedTracking = 24;
constexpr float kRestSpeed = 12;
constexpr float kFlingSpeed = 300;
constexpr float kRestDistance = 0.25f;
/// How much of a pull past the end the content follows at first.
constexpr float kGive = 0.55f;
constexpr float kWheelStep = 220;
constexpr float kWheelSeconds = 0.16f;

float FrameSeconds() { return std::min(Time::RealDelta(), static_cast<float>(Time::kMaxDelta)); }

float Stretched(float pull, float viewLength) {
  return viewLength > 0 ? pull * kGive / (1 + std::abs(pull) * kGive / viewLength) : 0;
}

}  // namespace

float ScrollView::Offset() const {
  const Vec2 position = content->Rect().AnchoredPosition();
  return axis == kVertical ? position.y : -position.x;
}

float ScrollView::MaxOffset() const { return std::max(content->Rect().Size()[axis] - ViewLength(), 0.0f); }
float ScrollView::ViewLength() const { return GetNode()->Rect().Size()[axis]; }

void ScrollView::SetOffset(float offset) {
  StopMovement();
  offset = Clamped(offset);
  if (motion_->drag) motion_->drag->startOffset += offset - Offset();
  MoveTo(offset);
}

void ScrollView::GlideTo(float offset, float seconds, Action onArrived) {
  StopMovement();
  motion_->glide = Glide{Offset(), Clamped(offset), seconds, 0, std::move(onArrived)};
}

float ScrollView::NormalizedPosition() const {
  const float fraction = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
  return axis == kVertical ? 1 - fraction : fraction;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset(MaxOffset() * (axis == kVertical ? 1 - position : position));
}

void ScrollView::StopMovement() {
  motion_->velocity = 0;
  motion_->glide.reset();
}

bool ScrollView::Catch() {
  if (IsDragging()) return false;
  return std::abs(std::exchange(motion_->velocity, 0)) > kFlingSpeed;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  return way[axis] >= way[Across(axis)];
}

// A glide that the finger cuts short has ended all the same, and whoever waits for it must hear so.
void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (IsDragging()) return;
  const Action onArrived = motion_->glide ? motion_->glide->onArrived : Action();
  StopMovement();
  motion_->drag = Drag{event.pointerId, Offset(), FingerAlong(event.pressPosition)};
  onArrived();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Drag>& drag = motion_->drag;
  if (!drag || drag->pointerId != event.pointerId) return;
  const float finger = FingerAlong(event.position);
  const float wanted = drag->startOffset + finger - drag->startFinger;
  const float held = Clamped(wanted);
  MoveTo(elastic ? held + Stretched(wanted - held, ViewLength()) : held);

  if (const float seconds = FrameSeconds(); seconds > 0) {
    const float speed = (finger - FingerAlong(event.position - event.delta)) / seconds;
    motion_->velocity = Lerp(speed, motion_->velocity, std::exp(-kSpeedTracking * seconds));
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!motion_->drag || motion_->drag->pointerId != event.pointerId) return;
  motion_->drag.reset();
  if (!inertia || Offset() != Clamped(Offset())) motion_->velocity = 0;
}

// A plain wheel also turns a sideways view, unless an upright one around it could use the turn.
bool ScrollView::OnWheel(Vec2 notches) {
  float turn = axis == kVertical ? -notches.y : notches.x;
  if (axis == kHorizontal && turn == 0 && !GetNode()->Parent()->GetInParent<ScrollView>()) turn = -notches.y;
  if (turn == 0 || MaxOffset() == 0) return false;
  if (IsDragging() || (motion_->glide && motion_->glide->onArrived)) return true;
  GlideTo((motion_->glide ? motion_->glide->to : Offset()) + turn * kWheelStep, kWheelSeconds);
  return true;
}

void ScrollView::OnDisable() { *motion_ = {}; }

void ScrollView::LateUpdate() {
  if (!content) return;
  if (motion_->glide) {
    AdvanceGlide(FrameSeconds());
  } else if (!IsDragging()) {
    Coast(FrameSeconds());
  }
  if (std::exchange(reportedOffset_, Offset()) != Offset()) onValueChanged.Invoke(Offset());
}

float ScrollView::FingerAlong(Vec2 point) const {
  const Vec3 local = GetNode()->ToLocal(Vec3(point, 0));
  return axis == kVertical ? local.y : -local.x;
}

float ScrollView::Clamped(float offset) const { return std::max(0.0f, std::min(offset, MaxOffset())); }

void ScrollView::MoveTo(float offset) {
  Vec2 position = content->Rect().AnchoredPosition();
  position[axis] = axis == kVertical ? offset : -offset;
  content->Rect().SetAnchoredPosition(position);
}

void ScrollView::AdvanceGlide(float seconds) {
  Glide& glide = *motion_->glide;
  glide.elapsed += seconds;
  if (glide.elapsed < glide.seconds) {
    return MoveTo(Lerp(glide.from, glide.to, Eased(Ease::OutCubic, glide.elapsed / glide.seconds)));
  }
  const Action onArrived = glide.onArrived;
  SetOffset(glide.to);
  onArrived();
}

void ScrollView::Coast(float seconds) {
  float& velocity = motion_->velocity;
  float offset = Offset() + velocity * seconds;
  const float held = Clamped(offset);
  velocity *= std::exp(-(offset == held ? kFriction : kFrictionPastEnd) * seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;

  const float excess = elastic ? (offset - held) * std::exp(-kSpringRate * seconds) : 0;
  offset = std::abs(excess) < kRestDistance ? held : held + excess;
  MoveTo(offset);
}

}  // namespace qv
