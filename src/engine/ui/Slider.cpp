#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace qv {

void Slider::SetValue(float value) {
  const float old = value_;
  SetValueWithoutNotify(value);
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  if (wholeNumbers) value = std::nearbyint(value);
  // Not-a-number lands on the lower end.
  value_ = std::max(minValue_, std::min(value, maxValue_));
  ShowValue();
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  Node& track = handle ? *handle->Parent() : *GetNode();
  const Rect rect = track.Rect().LocalRect();
  const float fraction = InverseLerp(rect.min.x, rect.max.x, track.ToLocal(Vec3(event.position, 0)).x);
  SetValue(fraction == 1 ? maxValue_ : Lerp(minValue_, maxValue_, fraction));
}

void Slider::OnEnable() {
  Control::OnEnable();
  ShowValue();
}

void Slider::ShowValue() {
  const float fraction = NormalizedValue();
  if (Image* image = fill ? fill->Get<Image>() : nullptr) {
    image->SetFillAmount(fraction);
  } else if (fill) {
    fill->Rect().SetAnchors({0, 0}, {fraction, 1});
  }
  if (handle) handle->Rect().SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

}  // namespace qv
