/*
 * Checks the recorded clips by their samples. CheckSounds first asks for a clip for each
 * SoundIndex, then measures the peak of every file in the output folder, and last times the start
 * of the sounds that answer a touch. Problems go into the findings and the checks carry on.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "game/data/tables/ConfigSoundNote.h"
#include "game/services/sound/Sounds.h"
#include "studio/sounds/Sounds.h"

namespace qv::studio {
namespace {

constexpr float kQuietestPeak = 0.03f;
constexpr float kLoudestPeak = 0.98f;
/// A sound has begun once it reaches this share of its peak.
constexpr float kOnsetShare = 0.1f;
constexpr double kLatestOnsetSeconds = 0.001;

// Takes the absolute value, so a deep trough counts as much as a crest.
float LargestOf(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Returns null after noting a missing clip, so callers stop without reporting it again.
AudioClipPtr RequireClip(std::string_view name, Findings& findings) {
  AudioClipPtr clip = LoadSound(name);
  findings.Require(clip != nullptr, fmt::format("sound {}: there is no clip", name));
  return clip;
}

void CheckLevel(const std::string& name, Findings& findings) {
  const AudioClipPtr clip = RequireClip(name, findings);
  if (!clip) return;
  const float peak = LargestOf(clip->ReadSamples());
  findings.Require(peak > kQuietestPeak && peak < kLoudestPeak, fmt::format("sound {}: peaks at {:.2f}", name, peak));
}

void CheckStartsAtOnce(std::string_view name, Findings& findings) {
  const AudioClipPtr clip = RequireClip(name, findings);
  if (!clip) return;
  const std::vector<float> samples = clip->ReadSamples();
  // The threshold follows the clip's own peak, so quiet and loud clips are judged alike: a peak of
  // 0.5 makes 0.05 audible.
  const float audible = LargestOf(samples) * kOnsetShare;
  const auto onset = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= audible; });
  // Samples of all channels are interleaved, hence the division by their number. In stereo at
  // 44100 Hz, sample 88 is frame 44, just under 1 ms, and passes; sample 90 is frame 45 and does
  // not.
  const double seconds = static_cast<double>(onset - samples.begin()) / clip->Channels() / clip->SampleRate();
  findings.Require(seconds <= kLatestOnsetSeconds, fmt::format("sound {}: starts after {:.4f} s", name, seconds));
}

}  // namespace

void CheckSounds(const Folders& folders, Findings& findings) {
  // COUNT closes the enum and is no sound itself.
  for (int i = 0; i < static_cast<int>(SoundIndex::COUNT); ++i) RequireClip(EnumName(SoundIndex{i}), findings);
  for (const Path& file : ListFiles(folders.output / "sounds", ".ogg")) CheckLevel(file.stem(), findings);

  for (const SoundIndex index : {SoundIndex::Click, SoundIndex::PerfectNote, SoundIndex::CoinNote}) {
    CheckStartsAtOnce(EnumName(index), findings);
  }
  for (const SoundNoteData& note : ConfigSoundNote::Instance()->lsSoundNoteDatas) {
    for (const std::string& name : note.audioClips) CheckStartsAtOnce(name, findings);
  }
}

}  // namespace qv::studio
