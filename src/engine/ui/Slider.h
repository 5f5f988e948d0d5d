#pragma once

#include "engine/ui/Control.h"

namespace qv {

/// A value between two ends, left to right. One that is not interactable is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  Slider() { greysWhenNotInteractable = false; }

  Event<float> onValueChanged;
  bool wholeNumbers = false;
  /// An `Image` on it is filled; any other node is stretched from its parent's left edge. May be empty.
  Ref<Node> fill;
  /// Moved along its parent, which is then the stretch that the finger works in. May be empty.
  Ref<Node> handle;

  float Value() const { return value_; }
  /// Held between the ends.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  void SetMaxValue(float maxValue) { SetRange(minValue_, maxValue); }

  bool TakesPresses() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrag(const PointerEvent&) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  void ShowValue();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace qv
