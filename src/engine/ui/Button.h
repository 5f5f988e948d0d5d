#pragma once

#include "engine/ui/Control.h"

namespace qv {

class Button : public Control {
 public:
  Button() { pressedScale = kSunkScale; }

  Event<> onClick;
  /// Skips the click sound.
  bool silent = false;

  /// Called before the `onClick` of every button that is not silent.
  static void SetClickSound(Action play);

  /// As if it were tapped: nothing happens unless it is enabled and interactable.
  void Click();
  /// The button whose `onClick` is running, or null.
  static const Button* Answering();

  void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace qv
