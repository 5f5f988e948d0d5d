/*
 * Plays the mix through an SDL device, whose callback thread pulls each buffer from
 * `Audio::Render`. The mixer is attached only if a device opened, and `id_` stays 0 otherwise,
 * which turns pausing and closing into no-ops. A lost device is closed when `CloseIfLost` is
 * called.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SteadyClock.h"

namespace qv {
namespace {

constexpr int kBufferFrames = 512;
/// SDL does not report the latency; its back-ends keep two buffers queued.
constexpr double kLatency = 2.0 * kBufferFrames / kMixRate;

void FillBuffer(void*, Uint8* bytes, int size) {
  Audio::Render({reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kMixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kMixChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = FillBuffer;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) id_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (id_ == 0) {
    Log::Warning("No sound: {}", SDL_GetError());
    return;
  }
  // SDL opens the device paused, so the mixer is attached before the first callback asks for
  // sound.
  Audio::AttachDevice(kLatency, SteadySeconds);
  SetPaused(false);
}

SdlAudioDevice::~SdlAudioDevice() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool isPaused) {
  if (id_ != 0) SDL_PauseAudioDevice(id_, isPaused);
}

void SdlAudioDevice::CloseIfLost() {
  if (id_ != 0 && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED) Close();
}

void SdlAudioDevice::Close() {
  if (id_ == 0) return;
  // Closing waits for a running callback to end, so none is rendering when the mixer is detached.
  SDL_CloseAudioDevice(id_);
  Audio::DetachDevice();
  id_ = 0;
}

}  // namespace qv
