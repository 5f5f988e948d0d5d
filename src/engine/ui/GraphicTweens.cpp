/*
 * Builds tweens from a getter, a setter and the component as owner. Plain fields are written
 * through a pointer, while the fill and the slider go through their setters, so each step has the
 * same effects as setting the value by hand.
 */
#include "engine/ui/GraphicTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace qv {
namespace {

// The lambdas keep `field` as a bare pointer into the owner, and must not run once it is gone.
template <class T>
Tween TweenField(Object* owner, T* field, T to, float duration) {
  return TweenProperty(owner, [field] { return *field; }, [field](T value) { *field = value; }, to, duration);
}

}  // namespace

Tween TweenColor(Graphic* graphic, Color to, float duration) {
  return TweenField(graphic, &graphic->color, to, duration);
}

Tween TweenAlpha(Graphic* graphic, float to, float duration) {
  return TweenField(graphic, &graphic->color.a, to, duration);
}

Tween TweenAlpha(CanvasGroup* group, float to, float duration) {
  return TweenField(group, &group->alpha, to, duration);
}

Tween FadeIn(CanvasGroup* group, float duration) {
  // Drops to 0 even if the group was half shown, whereas `FadeOut` leaves the present alpha alone.
  group->alpha = 0;
  return TweenAlpha(group, 1, duration);
}

Tween FadeOut(CanvasGroup* group, float duration) { return TweenAlpha(group, 0, duration); }

Tween TweenFill(Image* image, float to, float duration) {
  return TweenProperty(
      image, [=] { return image->FillAmount(); }, [=](float value) { image->SetFillAmount(value); }, to, duration);
}

Tween TweenSlider(Slider* slider, float to, float duration) {
  return TweenProperty(
      slider, [=] { return slider->Value(); }, [=](float value) { slider->SetValue(value); }, to, duration);
}

}  // namespace qv
