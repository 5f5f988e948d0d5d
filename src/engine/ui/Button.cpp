/*
 * Runs a click: first the checks, then the shared sound, then the listeners.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace qv {
namespace {

Action clickSound;
const Button* answering = nullptr;

}  // namespace

void Button::SetClickSound(Action play) { clickSound = std::move(play); }

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (!silent) clickSound();
  // Clicks can nest: if A's listener clicks B, `Answering` gives B, then A again.
  const Button* outer = std::exchange(answering, this);
  onClick.Invoke();
  answering = outer;
}

const Button* Button::Answering() { return answering; }

}  // namespace qv
