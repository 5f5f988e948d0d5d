/*
 * Opens a recording device whose callback, on SDL's thread, writes into the clip's own sample
 * buffer as a ring. The constructor sets the buffer before the device starts, and `position_` is
 * published once per callback.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SampleBuffer.h"

namespace qv {

Microphone::Microphone(int seconds, int sampleRate)
    : clip_(AudioClip::FromSamples("Microphone", std::vector<float>(seconds * sampleRate), 1, sampleRate)) {
  if (!clip_ || !Audio::HasDevice()) return;
  buffer_ = clip_->Buffer();
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.callback = Capture;
  wanted.userdata = this;
  // Recording goes through SDL whichever device plays.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // With no changes allowed, SDL converts to the 16-bit mono that `Capture` reads.
  device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
  if (device_ != 0) {
    SDL_PauseAudioDevice(device_, SDL_FALSE);
  } else {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Microphone::~Microphone() {
  if (device_ == 0) return;
  // Closed before the members go, as the callback uses them.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Microphone::Capture(void* self, std::uint8_t* bytes, int size) {
  auto& microphone = *static_cast<Microphone*>(self);
  std::int64_t position = microphone.position_;
  for (const std::int16_t sample : std::span(reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t))) {
    microphone.buffer_->Overwrite(position, 0, sample);
    // In a clip of 2000 frames, 1999 is followed by 0.
    position = (position + 1) % microphone.buffer_->Format().frames;
  }
  microphone.position_ = position;
}

}  // namespace qv
