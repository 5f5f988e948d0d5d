#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace qv {

/// The mix and its clock. Main thread only, but for `Render`.
///
/// With a device the clock follows what is heard. Without one it moves by `BeginFrame`, and nothing is decoded or mixed
/// unless it is being recorded.
class Audio {
 public:
  /// The audio clock in seconds: the position being heard as this frame started.
  static double Now();
  /// The moment, in `SteadySeconds`, at which `Now()` was heard.
  static double SteadyTimeOfNow();
  /// The audio clock at another steady moment near this frame, going on from `Now()` at the speed of the sound.
  static double NowAt(double steadySeconds);
  static void SetVolume(float volume);
  static float Volume();

  /// Reads the device's clock or, with no device, lets `seconds` of the mix pass.
  static void BeginFrame(double seconds);
  /// With no device, appends the mix to `samples` (48 kHz, interleaved stereo) from now on. Null ends it.
  static void RecordInto(std::vector<float>* samples);
  /// Silence, full volume, no device and the clock at 0, for a new run.
  static void Reset();

  /// From here on a device pulls the mix through `Render`. `steadyClock` gives seconds, on either thread. SDL cannot
  /// say when a sample is heard, so for its devices the clock guesses from their requests, taking `latency` from a
  /// punctual request to its sound.
  static void AttachDevice(double latency, std::function<double()> steadyClock);
  /// The same for a device that says what it has played, by `Heard`. One that `canWriteOver` the sound it has queued
  /// and not yet played asks, by `Rewind`, for that sound again when a sound has been started in it.
  static void AttachTimedDevice(std::function<double()> steadyClock, bool canWriteOver = false);
  static void DetachDevice();
  static bool HasDevice();
  /// On the device's thread; neither locks nor allocates. Returns the frame of the mix that `out` starts at: after a
  /// `Rewind`, one that the device has been given before.
  static std::int64_t Render(std::span<float> out);
  /// On the device's thread, before `Render`: of the last `frames` of the mix that it has been given, how many at the
  /// end `Render` gives again first, as a sound has been started in them since.
  static std::int64_t Rewind(std::int64_t frames);
  /// On the device's thread: of all that `Render` gave it, `frames` had come out of the speaker at `steadySeconds`, and
  /// more was coming out if `isPlaying`.
  static void Heard(double steadySeconds, double frames, bool isPlaying);
  /// On the device's thread: the sound broke off, as the device ran dry or asked for the mix too late.
  static void CountDropOut();
  /// Since the start. Each is logged too.
  static int DropOuts();

  /// For players: the frame being heard, and the first one that can still be changed.
  static double HeardFrame();
  static double NextFrame();
  /// For players: the first frame that a sound started now can sound in. With a device that can write over its queue,
  /// it lies a little after the frame being heard, and else it is the next frame.
  static double SoonestFrame();
  /// Adds the voice, giving it an id if it has none, or replaces the one with its id.
  static void Submit(Voice& voice);
  /// Fades the voice out, if it still sounds.
  static void StopVoice(int id);
};

}  // namespace qv
