#pragma once

#include <span>
#include <vector>

#include "game/data/chart/onsets/OnsetDetection.h"

namespace qv::Tessaline {

/// The onsets of a whole clip. It decodes the clip, so it is for the chart tools and not for a match.
class AudioAnalysis {
 public:
  static constexpr int kWindow = 1024;

  /// The clip must not be null.
  explicit AudioAnalysis(AudioClipPtr clip);

  void DetectOnsets(float sensitivity);
  const std::vector<float>& GetOnsets() const { return onsetDetection.Onsets; }
  void NormalizeOnsets(int type) { onsetDetection.NormalizeOnsets(type); }
  float GetTimePerSample() const { return onsetDetection.TimePerSample(); }
  /// When the window at `index` starts, in seconds.
  static float getTimeFromIndex(const AudioClip& clip, int index);

  std::vector<float> ReadMonoPCM(std::vector<float> output) const;
  static std::vector<float> ConvertStereoToMono(std::span<const float> input);
  /// Each frame of interleaved samples becomes the mean of its channels.
  static std::vector<float> MixToMono(std::span<const float> input, int channels);

 private:
  AudioClipPtr clip;
  OnsetDetection onsetDetection;
};

}  // namespace qv::Tessaline
