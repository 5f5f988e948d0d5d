#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/audio/PlaybackClock.h"

namespace qv {
namespace {

struct State {
  Mixer mixer;
  std::vector<Voice> voices;
  double heardFrame = 0;
  double owedFrames = 0;  ///< The fraction of a frame that mixing by hand has left over.
  std::vector<float>* recording = nullptr;
  std::optional<PlaybackClock> deviceClock;
  std::function<double()> steadyClock;
};

std::unique_ptr<State> state = std::make_unique<State>();
int lastVoiceId = 0;

void MixByHand(double seconds) {
  state->owedFrames += seconds * kMixRate;
  const std::int64_t frames = std::llround(state->owedFrames);
  state->owedFrames -= static_cast<double>(frames);
  if (frames <= 0) return;
  if (std::vector<float>* recording = state->recording) {
    const auto count = static_cast<std::size_t>(frames) * kMixChannels;
    recording->resize(recording->size() + count);
    state->mixer.Mix(std::span(*recording).last(count), Mixer::Decoding::Wait);
  } else {
    state->mixer.Skip(frames);
  }
  state->heardFrame = Audio::NextFrame();
}

}  // namespace

double Audio::Now() { return state->heardFrame / kMixRate; }
void Audio::SetVolume(float volume) { state->mixer.SetVolume(std::clamp(volume, 0.0f, 1.0f)); }
float Audio::Volume() { return state->mixer.Volume(); }

void Audio::BeginFrame(double seconds) {
  if (HasDevice()) {
    state->heardFrame = std::max(state->heardFrame, state->deviceClock->Read(state->steadyClock()) * kMixRate);
  } else {
    MixByHand(seconds);
  }
  const auto hasEnded = [](const Voice& voice) { return voice.EndFrame() <= state->heardFrame; };
  if (std::erase_if(state->voices, hasEnded) > 0) state->mixer.Publish(state->voices);
}

void Audio::RecordInto(std::vector<float>* samples) { state->recording = samples; }
void Audio::Reset() { state = std::make_unique<State>(); }

void Audio::AttachDevice(double latency, std::function<double()> steadyClock) {
  state->deviceClock.emplace(latency);
  state->steadyClock = std::move(steadyClock);
}

void Audio::DetachDevice() { state->deviceClock.reset(); }
bool Audio::HasDevice() { return state->deviceClock.has_value(); }

void Audio::Render(std::span<float> out) {
  const double length = static_cast<double>(out.size()) / kMixChannels / kMixRate;
  state->deviceClock->OnRequest(state->steadyClock(), NextFrame() / kMixRate, length);
  state->mixer.Mix(out, Mixer::Decoding::Skip);
}

double Audio::HeardFrame() { return state->heardFrame; }
double Audio::NextFrame() { return static_cast<double>(state->mixer.NextFrame()); }

void Audio::Submit(Voice& voice) {
  if (voice.id == 0) voice.id = ++lastVoiceId;
  std::erase_if(state->voices, [&](const Voice& other) { return other.id == voice.id; });
  state->voices.push_back(voice);
  state->mixer.Publish(state->voices);
}

void Audio::StopVoice(int id) {
  const auto voice = std::ranges::find(state->voices, id, &Voice::id);
  if (voice == state->voices.end()) return;
  voice->stopFrame = std::min(voice->stopFrame, NextFrame());
  state->mixer.Publish(state->voices);
}

}  // namespace qv
