/*
 * Keeps the press and arming state of a control and works out its drawn scale and alpha from the
 * clock whenever asked, so nothing has to be updated each frame.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TouchRouter.h"

namespace qv {
namespace {

constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.1f;
/// Of its colours as it starts arming.
constexpr float kArmingAlpha = 0.4f;

}  // namespace

bool Control::IsInteractable() const {
  // One enabled group that is off, at any height, is enough to refuse.
  for (const Node* node = GetNode(); node; node = node->Parent()) {
    const CanvasGroup* group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

float Control::DrawnScale() const { return Lerp(1.0f, pressedScale, Depth()); }

bool Control::IsArming() const { return Time::RealNow() - shownAt_ < armingSeconds; }

float Control::ArmingAlpha() const {
  // Also keeps an `armingSeconds` of 0 from being divided by.
  if (!IsArming()) return 1;
  return Lerp(kArmingAlpha, 1.0f, static_cast<float>(Time::RealNow() - shownAt_) / armingSeconds);
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  SetFingers(press_->fingers + 1);
  if (press_->fingers == 1) onPointerDown.Invoke();
}

void Control::OnPointerUp(const PointerEvent&) {
  // Does not ask `IsInteractable`, so a control switched off while held is still released.
  if (!IsPressed()) return;
  SetFingers(press_->fingers - 1);
  if (!IsPressed()) onPointerUp.Invoke();
}

void Control::OnEnable() { shownAt_ = Time::RealNow(); }

void Control::OnDisable() {
  *press_ = {};
  if (GetNode()->HasRect() && IsInteractable()) TouchRouter::Vacate(*GetNode());
}

float Control::Depth() const {
  const auto elapsed = static_cast<float>(Time::RealNow() - press_->since);
  // Sinks from the stored depth while held, and rises from it after. Held for 0.02 s it is at 0.5;
  // let go then, it is back at 0 after 0.05 s.
  return Clamp01(press_->depth + (IsPressed() ? elapsed / kSinkSeconds : -elapsed / kRiseSeconds));
}

// `Depth` is read before the old press is overwritten, so the movement goes on without a jump.
void Control::SetFingers(int fingers) { *press_ = {fingers, Depth(), Time::RealNow()}; }

}  // namespace qv
