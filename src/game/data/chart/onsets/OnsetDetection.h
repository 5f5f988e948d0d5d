#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/data/chart/onsets/FFT.h"

namespace qv::Tessaline {

/// Finds the windows of a clip in which the spectrum rises more than it does in those around them.
class OnsetDetection {
 public:
  OnsetDetection(AudioClipPtr clip, int sampleWindow);

  void AddFlux(std::span<const float> samples, bool hamming);
  void FindOnsets(float sensitivity, float thresholdTimeSpan);
  /// Type 0 divides by the greatest; type 1 spreads the values from 0.01 to 1. Silence stays 0.
  void NormalizeOnsets(int type);
  /// The length of a window in seconds.
  float TimePerSample() const;

  static float CompareSpectrums(std::span<const float> spectrum, std::span<const float> previousSpectrum, bool rectify);
  std::vector<float> GetThresholdAverage(std::span<const float> data, int sampleWindow, float thresholdTimeSpan,
                                         float thresholdMultiplier) const;
  std::vector<float> GetPeaks(std::span<const float> data, std::span<const float> dataAverage, int sampleCount) const;

  int SampleSize;
  /// One for each window: 0, or how far its flux stands out.
  std::vector<float> Onsets;

 private:
  float SecondsOf(int samples) const;

  AudioClipPtr clip;
  FFT fft;
  std::vector<float> previousSpectrum;
  std::vector<float> spectrum;
  bool rectify = true;
  std::vector<float> fluxes;
};

}  // namespace qv::Tessaline
