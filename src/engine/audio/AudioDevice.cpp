#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <string_view>

#include "engine/audio/PulseAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"

namespace qv {

namespace {

/// With no driver named, or the sound server's, our own stream to the server plays; any other is SDL's.
bool WantsTheSoundServer() {
  const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  if (!driver) return true;
  const std::string_view name(driver);
  return name == "pulseaudio" || name == "pipewire";
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (WantsTheSoundServer()) {
    if (std::unique_ptr<AudioDevice> device = PulseAudioDevice::Open()) return device;
  }
  return std::make_unique<SdlAudioDevice>();
}

}  // namespace qv
