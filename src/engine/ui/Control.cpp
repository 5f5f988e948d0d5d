#include "engine/ui/Control.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace qv {
namespace {

constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

bool Control::IsInteractable() const {
  for (const Node* node = GetNode(); node; node = node->Parent()) {
    const CanvasGroup* group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

float Control::DrawnScale() const { return Lerp(1.0f, pressedScale, Depth()); }

bool Control::IsArming() const { return Time::RealNow() - shownAt_ < armingSeconds; }

void Control::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  SetFingers(press_->fingers + 1);
  if (press_->fingers == 1) onPointerDown.Invoke();
}

void Control::OnPointerUp(const PointerEvent&) {
  if (!IsPressed()) return;
  SetFingers(press_->fingers - 1);
  if (!IsPressed()) onPointerUp.Invoke();
}

void Control::OnEnable() { shownAt_ = Time::RealNow(); }

void Control::OnDisable() { *press_ = {}; }

float Control::Depth() const {
  const auto elapsed = static_cast<float>(Time::RealNow() - press_->since);
  return Clamp01(press_->depth + (IsPressed() ? elapsed / kSinkSeconds : -elapsed / kRiseSeconds));
}

void Control::SetFingers(int fingers) { *press_ = {fingers, Depth(), Time::RealNow()}; }

}  // namespace qv
