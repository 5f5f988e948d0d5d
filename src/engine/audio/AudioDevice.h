#pragma once

#include <memory>

namespace qv {

/// The sound card. While one is open it pulls the mix; when none can be had, the game runs silently.
class AudioDevice {
 public:
  /// The sound server's device, which says when each sample is heard; else SDL's, also when `SDL_AUDIODRIVER` names one
  /// of SDL's drivers other than the sound server's (the tests name "dummy"); else none, and the silent clock runs.
  static std::unique_ptr<AudioDevice> Open();

  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  virtual ~AudioDevice() = default;

  virtual void SetPaused(bool isPaused) = 0;
  /// Hands over to the silent clock if the device has gone, so that a song still runs to its end.
  virtual void CloseIfLost() = 0;
};

}  // namespace qv
