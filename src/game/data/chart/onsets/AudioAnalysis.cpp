#include "game/data/chart/onsets/AudioAnalysis.h"

namespace qv::Tessaline {

AudioAnalysis::AudioAnalysis(AudioClipPtr clip) : clip(clip), onsetDetection(clip, kWindow) {}

void AudioAnalysis::DetectOnsets(float sensitivity) {
  constexpr float kThresholdSeconds = 0.5f;
  onsetDetection = OnsetDetection(clip, kWindow);
  const std::vector<float> samples = ReadMonoPCM(clip->ReadSamples());
  for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
    onsetDetection.AddFlux(std::span(samples).subspan(start, kWindow), true);
  }
  onsetDetection.FindOnsets(sensitivity, kThresholdSeconds);
}

float AudioAnalysis::getTimeFromIndex(const AudioClip& clip, int index) {
  return static_cast<float>(index) * kWindow / static_cast<float>(clip.SampleRate());
}

std::vector<float> AudioAnalysis::ReadMonoPCM(std::vector<float> output) const {
  return clip->Channels() == 2 ? ConvertStereoToMono(output) : std::move(output);
}

std::vector<float> AudioAnalysis::ConvertStereoToMono(std::span<const float> input) {
  std::vector<float> mono(input.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = (input[2 * i] + input[2 * i + 1]) / 2;
  return mono;
}

}  // namespace qv::Tessaline
