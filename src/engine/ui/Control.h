#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace qv {

/// What buttons, toggles, sliders and fields share. A disabled control is no more than its pictures.
class Control : public Component, public PointerHandler {
 public:
  /// Off, it still catches touches but does not answer them.
  bool interactable = true;
  bool greysWhenNotInteractable = true;
  /// The size at which it is drawn while pressed; its node's own scale is left alone.
  float pressedScale = 1;
  /// For so long after it is shown it answers no press, and fades in: a tap meant for the control that stood in its
  /// place a moment before, such as the second of a double tap, lands on it and does nothing, there or under it.
  float armingSeconds = 0;
  Event<> onPointerDown;
  Event<> onPointerUp;

  /// Also asks the groups above it.
  bool IsInteractable() const;
  bool IsPressed() const { return press_->fingers > 0; }
  /// Between 1 and `pressedScale`, as it sinks and rises.
  float DrawnScale() const;

  /// Just shown, and not yet answering presses.
  bool IsArming() const;
  /// Of its colours: less than 1 while it is arming, and rising to 1 as it becomes ready.
  float ArmingAlpha() const;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  static constexpr float kSunkScale = 0.94f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Press {
    int fingers = 0;
    /// How far it had sunk, and when, as the first finger landed or the last one left.
    float depth = 0;
    double since = 0;
  };

  float Depth() const;
  void SetFingers(int fingers);

  Transient<Press> press_;
  double shownAt_ = 0;
};

}  // namespace qv
