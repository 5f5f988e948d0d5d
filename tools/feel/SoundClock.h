#pragma once

#include <span>

#include "feel/Recording.h"

namespace qv::feel {

/// When each recorded sample was played, on CLOCK_MONOTONIC. Blocks arrive late by varying amounts but never early, so
/// the line under the earliest arrivals tells the moment and, through its slope, the sound server's own rate.
class SoundClock {
 public:
  SoundClock() = default;
  SoundClock(std::span<const Arrival> arrivals, int sampleRate);

  bool IsKnown() const { return isKnown_; }
  double SecondsAt(double sample) const { return start_ + sample * secondsPerSample_; }
  double SampleAt(double seconds) const { return (seconds - start_) / secondsPerSample_; }
  /// How much faster than the system's clock the sound server runs, in parts a million.
  double RatePpm() const { return ppm_; }
  /// How far the earliest arrival of each second lies above the line, in milliseconds: a check on the fit.
  std::span<const double> Residuals() const { return residuals_; }

 private:
  bool isKnown_ = false;
  double start_ = 0;
  double secondsPerSample_ = 0;
  double ppm_ = 0;
  std::vector<double> residuals_;
};

}  // namespace qv::feel
