#pragma once

#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// A second-order filter for one channel.
class Filter {
 public:
  static Filter LowPass(double hertz);
  static Filter HighPass(double hertz);
  static Filter HighShelf(double hertz, double decibels);

  float operator()(float input) {
    // The offset keeps a decaying state away from denormal numbers, which are slow.
    const double in = input + 1e-18;
    const double out = b0_ * in + first_;
    first_ = b1_ * in - a1_ * out + second_;
    second_ = b2_ * in - a2_ * out;
    return static_cast<float>(out);
  }

  void ApplyTo(Sound& sound) const;

 private:
  /// From the analogue prototype (high s^2 + band s + low) / (s^2 + sqrt(2) s + 1).
  Filter(double hertz, double low, double band, double high);

  double b0_, b1_, b2_, a1_, a2_;
  double first_ = 0;
  double second_ = 0;
};

}  // namespace qv::studio
