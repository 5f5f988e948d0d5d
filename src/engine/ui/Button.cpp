#include "engine/ui/Button.h"

namespace qv {
namespace {

Action clickSound;

}  // namespace

void Button::SetClickSound(Action play) { clickSound = std::move(play); }

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (!silent) clickSound();
  onClick.Invoke();
}

}  // namespace qv
