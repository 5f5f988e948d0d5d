/*
 * Shapes progress from 0 to 1 with one "in" curve for each family, from which the "out" and
 * "in-out" forms are made by mirroring.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

namespace qv {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Arcs of one parabola, each a quarter as high as the next.
float InBounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  // At t = 1, x is 0 and the first arc is at its top, 1; the arcs meet at height 0 where x is 1, 2
  // and 2.5.
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// The "in" curve of each family, in the enumeration's order.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  // The ends are returned as they are, since a curve may miss them: the exponential one gives
  // 2^-10 at 0.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  enum Direction { In, Out, InOut, kDirections };
  // After Linear the values run in threes: InOutQuad is 6, so index 5 gives family 5 / 3 = 1 and
  // direction 5 % 3 = 2.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / kDirections];
  if (index % kDirections == In) return in(t);
  if (index % kDirections == Out) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace qv
