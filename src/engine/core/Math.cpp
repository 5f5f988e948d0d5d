/*
 * Rounds to int with a fixed answer for what does not fit, and builds rotations with glm.
 */
#include "engine/core/Math.h"

#include <limits>

namespace qv {
namespace {

int Narrow(double whole) {
  using Limits = std::numeric_limits<int>;
  // Not-a-number fails both comparisons, so it gives the minimum, as values out of range do.
  return whole >= Limits::min() && whole <= Limits::max() ? static_cast<int>(whole) : Limits::min();
}

}  // namespace

int RoundToInt(double value) { return Narrow(std::nearbyint(value)); }
int FloorToInt(double value) { return Narrow(std::floor(value)); }
int CeilToInt(double value) { return Narrow(std::ceil(value)); }

// The rightmost factor acts first: a vector is turned about z, then x, then y.
Quat Euler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Quat LookRotation(Vec3 forward, Vec3 up) { return glm::quatLookAtLH(glm::normalize(forward), up); }

}  // namespace qv
