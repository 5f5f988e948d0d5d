#pragma once

#include <cstdint>

namespace qv {

/// The sound card. While one is open it pulls the mix; when none can be had, the game runs silently.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void SetPaused(bool isPaused);
  /// Hands over to the silent clock if the device has gone, so that a song still runs to its end.
  void CloseIfLost();

 private:
  void Close();

  std::uint32_t id_ = 0;
};

}  // namespace qv
