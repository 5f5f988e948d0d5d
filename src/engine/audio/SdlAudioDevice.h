#pragma once

#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace qv {

/// SDL's sound, for machines with no sound server. SDL cannot say when a sample is heard, so the clock estimates it
/// from the device's requests.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;

  void SetPaused(bool isPaused) override;
  void CloseIfLost() override;

 private:
  void Close();

  std::uint32_t id_ = 0;
};

}  // namespace qv
