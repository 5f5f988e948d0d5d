/*
 * Measures how much the spectrum rises from each window to the next and keeps the rises that stand
 * out from their surroundings. Windows must be added in time order, because each is compared with
 * the one before. Peak picking then runs over the whole list of fluxes, and normalizing rescales
 * its result in place. The fluxes are kept, so peaks can be picked again with another sensitivity.
 */
#include "game/data/chart/onsets/OnsetDetection.h"

#include <numeric>

#include "engine/core/Lists.h"

namespace qv::Tessaline {

// The spectrum starts as zeros, so the first window is compared with silence.
OnsetDetection::OnsetDetection(AudioClipPtr clip, int sampleWindow)
    : SampleSize(sampleWindow), clip(std::move(clip)), spectrum(sampleWindow / 2 + 1) {}

void OnsetDetection::AddFlux(std::span<const float> samples, bool hamming) {
  if (Count(samples) != SampleSize || !fft.RealFFT(samples, hamming)) return;
  previousSpectrum = spectrum;
  fft.FillSpectrum(spectrum);
  fluxes.push_back(CompareSpectrums(spectrum, previousSpectrum, rectify));
}

void OnsetDetection::FindOnsets(float sensitivity, float thresholdTimeSpan) {
  Onsets = GetPeaks(fluxes, GetThresholdAverage(fluxes, SampleSize, thresholdTimeSpan, sensitivity), SampleSize);
}

void OnsetDetection::NormalizeOnsets(int type) {
  constexpr float kWeakest = 0.01f;
  float min = 0;
  float max = 0;
  for (const float onset : Onsets) {
    min = std::min(min, onset);
    max = std::max(max, onset);
  }
  // Also keeps the division below from being by zero. For onsets 0, 2 and 4, type 0 gives 0, 0.5
  // and 1, and type 1 gives 0.01, 0.5 and 1.
  if (min == max) return;
  for (float& onset : Onsets) {
    if (type == 0 && max > 0) onset /= max;
    if (type == 1) onset = onset == min ? kWeakest : (onset - min) / (max - min);
  }
}

float OnsetDetection::TimePerSample() const { return SecondsOf(SampleSize); }

float OnsetDetection::SecondsOf(int samples) const {
  return static_cast<float>(samples) / static_cast<float>(clip->SampleRate());
}

float OnsetDetection::CompareSpectrums(std::span<const float> spectrum, std::span<const float> previousSpectrum,
                                       bool rectify) {
  float flux = 0;
  for (size_t k = 0; k < spectrum.size(); ++k) {
    const float rise = spectrum[k] - previousSpectrum[k];
    // Rectified, changes of +3 and -2 give 3 rather than 1, so a fading sound can't hide a new
    // one.
    if (!rectify || rise > 0) flux += rise;
  }
  return flux;
}

std::vector<float> OnsetDetection::GetThresholdAverage(std::span<const float> data, int sampleWindow,
                                                       float thresholdTimeSpan, float thresholdMultiplier) const {
  // At 44100 Hz a window of 1024 lasts about 0.023 s, so a span of 0.5 s reaches 10 windows: the
  // mean covers i - 10 to i + 9. A reach of at least 1 keeps that range from being empty.
  const int reach = std::max(1, static_cast<int>(thresholdTimeSpan / SecondsOf(sampleWindow) * 0.5f));
  std::vector<float> averages;
  for (int i = 0; i < Count(data); ++i) {
    const int from = std::max(i - reach, 0);
    const int to = std::min(Count(data), i + reach);
    const float sum = std::accumulate(data.begin() + from, data.begin() + to, 0.0f);
    averages.push_back(sum / static_cast<float>(to - from) * thresholdMultiplier);
  }
  return averages;
}

std::vector<float> OnsetDetection::GetPeaks(std::span<const float> data, std::span<const float> dataAverage,
                                            int sampleCount) const {
  constexpr float kShadowUnitSeconds = 0.01f;
  const int shadow = static_cast<int>(SecondsOf(sampleCount) / kShadowUnitSeconds) - 1;
  const int count = Count(data);
  std::vector<float> peaks(count);
  // Slot 0 stays 0, since the first window's rise is only from silence.
  for (int i = 1; i < count; ++i) peaks[i] = std::max(0.0f, data[i] - dataAverage[i]);
  for (int i = 1; i < count - 1; ++i) {
    // A value below its successor is still on the way up and is cleared; one that survives clears
    // the `shadow` windows after it. With a shadow of 1, the run 1, 3, 2 becomes 0, 3, 0.
    if (peaks[i] < peaks[i + 1]) peaks[i] = 0;
    for (int next = i + 1; peaks[i] > 0 && next <= i + shadow && next < count; ++next) peaks[next] = 0;
  }
  return peaks;
}

}  // namespace qv::Tessaline
