#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/PulseAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"

namespace qv {

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (!SDL_GetHint(SDL_HINT_AUDIODRIVER)) {
    if (std::unique_ptr<AudioDevice> device = PulseAudioDevice::Open()) return device;
  }
  return std::make_unique<SdlAudioDevice>();
}

}  // namespace qv
