#pragma once

#include "engine/motion/Tween.h"

namespace qv {

class CanvasGroup;
class Graphic;
class Image;
class Slider;

// These belong to the component that they change.
Tween TweenColor(Graphic* graphic, Color to, float duration);
Tween TweenAlpha(Graphic* graphic, float to, float duration);
Tween TweenAlpha(CanvasGroup* group, float to, float duration);
/// From invisible, at once.
Tween FadeIn(CanvasGroup* group, float duration);
Tween FadeOut(CanvasGroup* group, float duration);
Tween TweenFill(Image* image, float to, float duration);
Tween TweenSlider(Slider* slider, float to, float duration);

}  // namespace qv
