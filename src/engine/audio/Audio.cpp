/*
 * Keeps the audio clock and the list of voices, and passes both sound and changes on to the mixer.
 * Each frame, `BeginFrame` moves the clock, either from the attached device or by mixing or
 * skipping the given time, and drops the voices that have ended. Players change the list through
 * `Submit` and `StopVoice`, and must have it published to the mixer before it counts. A device's
 * thread meanwhile pulls sound through `Render` and reports back through `Heard` and
 * `CountDropOut`.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/audio/HeardClock.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PlaybackClock.h"
#include "engine/core/Log.h"
#include "engine/core/SteadyClock.h"

namespace qv {
namespace {

/// A sound started now is laid this far after the moment being heard, with room for the device to write it over its
/// queue before that moment reaches the speaker.
constexpr double kSoonestLeadSeconds = 0.005;

// All that `Reset` replaces at once. `lastVoiceId` stays outside, so ids go on counting up across
// resets.
struct State {
  Mixer mixer;
  std::vector<Voice> voices;
  double heardFrame = 0;
  double heardAt = 0;     ///< On the steady clock.
  double owedFrames = 0;  ///< The fraction of a frame that mixing by hand has left over.
  std::vector<float>* recording = nullptr;
  std::function<double()> steadyClock;
  // One of these while a device is attached: a guess from its requests, or what it says it has played.
  std::optional<PlaybackClock> guessedClock;
  std::optional<HeardClock> heardClock;
  bool canWriteOver = false;
  double deviceOrigin = 0;  ///< The frame of the mix that the device was given first.
  std::atomic<int> dropOuts = 0;
  int loggedDropOuts = 0;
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
    // A recording waits for decoding, so it has no gaps from sound that is not ready; `Render`
    // skips instead, as a device cannot wait.
    state->mixer.Mix(std::span(*recording).last(count), Mixer::Decoding::Wait);
  } else {
    state->mixer.Skip(frames);
  }
  state->heardFrame = Audio::NextFrame();
}

double ReadDeviceClock(double now) {
  if (state->heardClock) return state->heardClock->Read(now);
  return state->guessedClock->Read(now);
}

// The device's thread only counts, and the main thread catches up here, with one warning for each
// drop-out.
void LogDropOuts() {
  const int dropOuts = state->dropOuts;
  while (state->loggedDropOuts < dropOuts) Log::Warning("The sound dropped out ({} so far)", ++state->loggedDropOuts);
}

}  // namespace

double Audio::Now() { return state->heardFrame / kMixRate; }
double Audio::SteadyTimeOfNow() { return state->heardAt; }
// Runs on from the last reading: if 2.0 s was heard at steady time 10.0, then 10.25 gives 2.25.
double Audio::NowAt(double steadySeconds) { return Now() + (steadySeconds - state->heardAt); }
void Audio::SetVolume(float volume) { state->mixer.SetVolume(std::clamp(volume, 0.0f, 1.0f)); }
float Audio::Volume() { return state->mixer.Volume(); }

void Audio::BeginFrame(double seconds) {
  if (HasDevice()) {
    state->heardAt = state->steadyClock();
    // A clock reading may fall behind the last one; the maximum keeps the audio clock from running
    // backwards.
    state->heardFrame = std::max(state->heardFrame, ReadDeviceClock(state->heardAt) * kMixRate);
  } else {
    state->heardAt = SteadySeconds();
    MixByHand(seconds);
  }
  LogDropOuts();
  const auto hasEnded = [](const Voice& voice) { return voice.EndFrame() <= state->heardFrame; };
  if (std::erase_if(state->voices, hasEnded) > 0) state->mixer.Publish(state->voices);
}

void Audio::RecordInto(std::vector<float>* samples) { state->recording = samples; }
void Audio::Reset() { state = std::make_unique<State>(); }

void Audio::AttachDevice(double latency, std::function<double()> steadyClock) {
  state->heardClock.reset();
  state->canWriteOver = false;
  state->guessedClock.emplace(latency);
  state->steadyClock = std::move(steadyClock);
}

void Audio::AttachTimedDevice(std::function<double()> steadyClock, bool canWriteOver) {
  state->guessedClock.reset();
  state->heardClock.emplace();
  state->canWriteOver = canWriteOver;
  state->steadyClock = std::move(steadyClock);
  // The device counts its frames from 0, while the mix may be further on by now. With an origin of
  // 48000, its frame 24000 is frame 72000 of the mix, or 1.5 s, in `Heard`.
  state->deviceOrigin = NextFrame();
}

void Audio::DetachDevice() {
  state->guessedClock.reset();
  state->heardClock.reset();
  state->canWriteOver = false;
}

bool Audio::HasDevice() { return state->guessedClock || state->heardClock; }

std::int64_t Audio::Render(std::span<float> out) {
  if (state->guessedClock) {
    const double length = static_cast<double>(out.size()) / kMixChannels / kMixRate;
    // Asked before mixing, while `NextFrame` is still the start of the requested sound.
    if (state->guessedClock->OnRequest(state->steadyClock(), NextFrame() / kMixRate, length)) CountDropOut();
  }
  const std::int64_t firstFrame = state->mixer.Mix(out, Mixer::Decoding::Skip);
  // After mixing, `NextFrame` is the end of what the device has been given.
  if (state->heardClock) state->heardClock->OnMixed(NextFrame() / kMixRate);
  return firstFrame;
}

std::int64_t Audio::Rewind(std::int64_t frames) { return state->mixer.Rewind(frames); }

void Audio::Heard(double steadySeconds, double frames, bool isPlaying) {
  state->heardClock->OnHeard(steadySeconds, (state->deviceOrigin + frames) / kMixRate, isPlaying);
}

void Audio::CountDropOut() { state->dropOuts.fetch_add(1, std::memory_order_relaxed); }
int Audio::DropOuts() { return state->dropOuts; }

double Audio::HeardFrame() { return state->heardFrame; }
double Audio::NextFrame() { return static_cast<double>(state->mixer.NextFrame()); }

double Audio::SoonestFrame() {
  const double next = NextFrame();
  if (!state->canWriteOver) return next;
  // With 2 s being heard, this gives about frame 96240, 240 after the one being heard. It is never
  // later than the next frame, which no mix has reached yet.
  return std::min(next, std::ceil((NowAt(state->steadyClock()) + kSoonestLeadSeconds) * kMixRate));
}

void Audio::Submit(Voice& voice) {
  if (voice.id == 0) voice.id = ++lastVoiceId;
  const auto old = std::ranges::find(state->voices, voice.id, &Voice::id);
  // A voice that is replaced with the same start is not new, so changing one that plays does not
  // send the queued sound back to be mixed again.
  const bool startsAnew = old == state->voices.end() || old->startFrame != voice.startFrame;
  if (old != state->voices.end()) state->voices.erase(old);
  state->voices.push_back(voice);
  // Must come before `MixAgainFrom`, so that the second mix finds the voice.
  state->mixer.Publish(state->voices);
  // The device has been given the mix from here on already, without this voice.
  if (state->canWriteOver && startsAnew && voice.startFrame < NextFrame()) state->mixer.MixAgainFrom(voice.startFrame);
}

void Audio::StopVoice(int id) {
  const auto voice = std::ranges::find(state->voices, id, &Voice::id);
  if (voice == state->voices.end()) return;
  // Frames before the next one are mixed already. The minimum keeps a stop that was set earlier
  // from being put off.
  voice->stopFrame = std::min(voice->stopFrame, NextFrame());
  state->mixer.Publish(state->voices);
}

}  // namespace qv
