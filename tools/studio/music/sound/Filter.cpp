/*
 * Derives digital filters from one analogue prototype by the bilinear transform, so that the kinds
 * differ only in their three numerator values.
 */
#include "studio/music/sound/Filter.h"

#include <numbers>

namespace qv::studio {

using std::numbers::sqrt2;

Filter::Filter(double hertz, double low, double band, double high) {
  // The tangent undoes the transform's bending of frequencies, so the corner falls on `hertz`,
  // which must stay below half the sample rate.
  const double k = std::tan(std::numbers::pi * hertz / kSampleRate);
  const double scale = 1 / (1 + sqrt2 * k + k * k);
  b0_ = (high + band * k + low * k * k) * scale;
  b1_ = 2 * (low * k * k - high) * scale;
  b2_ = (high - band * k + low * k * k) * scale;
  a1_ = 2 * (k * k - 1) * scale;
  a2_ = (1 - sqrt2 * k + k * k) * scale;
}

Filter Filter::LowPass(double hertz) { return {hertz, 1, 0, 0}; }

Filter Filter::HighPass(double hertz) { return {hertz, 0, 0, 1}; }

Filter Filter::HighShelf(double hertz, double decibels) {
  const double gain = GainOf(decibels);
  return {hertz, 1, std::sqrt(2 * gain), gain};
}

void Filter::ApplyTo(Sound& sound) const {
  // A filter remembers past input, so each channel needs a copy of its own.
  Filter left = *this;
  Filter right = *this;
  for (Frame& frame : sound) frame = {left(frame.left), right(frame.right)};
}

}  // namespace qv::studio
