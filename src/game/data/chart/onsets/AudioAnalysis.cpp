/*
 * Turns a clip into a list of onset strengths, one for each full window of 1024 frames. The
 * samples are mixed to mono, handed to the detector window by window in time order, and only then
 * searched for peaks, since each threshold needs the fluxes on both sides of it.
 */
#include "game/data/chart/onsets/AudioAnalysis.h"

#include <numeric>

namespace qv::Tessaline {

AudioAnalysis::AudioAnalysis(AudioClipPtr clip) : clip(clip), onsetDetection(clip, kWindow) {}

void AudioAnalysis::DetectOnsets(float sensitivity) {
  constexpr float kThresholdSeconds = 0.5f;
  // A fresh detector drops the fluxes of an earlier run, which would otherwise stay in front and
  // shift each onset's index.
  onsetDetection = OnsetDetection(clip, kWindow);
  const std::vector<float> samples = ReadMonoPCM(clip->ReadSamples());
  // A tail shorter than a window is left out: 2500 samples give windows at 0 and 1024 only.
  for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
    onsetDetection.AddFlux(std::span(samples).subspan(start, kWindow), true);
  }
  onsetDetection.FindOnsets(sensitivity, kThresholdSeconds);
}

float AudioAnalysis::getTimeFromIndex(const AudioClip& clip, int index) {
  return static_cast<float>(index) * kWindow / static_cast<float>(clip.SampleRate());
}

std::vector<float> AudioAnalysis::ReadMonoPCM(std::vector<float> output) const {
  return clip->Channels() > 1 ? MixToMono(output, clip->Channels()) : std::move(output);
}

std::vector<float> AudioAnalysis::ConvertStereoToMono(std::span<const float> input) { return MixToMono(input, 2); }

std::vector<float> AudioAnalysis::MixToMono(std::span<const float> input, int channels) {
  const auto width = static_cast<size_t>(channels);
  std::vector<float> mono(input.size() / width);
  for (size_t frame = 0; frame < mono.size(); ++frame) {
    const std::span<const float> together = input.subspan(frame * width, width);
    mono[frame] = std::accumulate(together.begin(), together.end(), 0.0f) / static_cast<float>(channels);
  }
  return mono;
}

}  // namespace qv::Tessaline
