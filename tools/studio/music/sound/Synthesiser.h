#pragma once

#include <fluidsynth/types.h>

#include <memory>

#include "studio/music/sound/Score.h"
#include "studio/music/sound/Sound.h"

namespace qv::studio {

/// Plays single notes of the General MIDI bank. Each thread needs its own.
class Synthesiser {
 public:
  /// Throws when the bank is not installed.
  Synthesiser();

  /// The note with its release, dry, starting on its first frame. Throws when the bank has no such sound.
  Sound Play(const Instrument& instrument, int key, double seconds);

 private:
  void Select(const Instrument& instrument);
  void Record(Sound& sound, double seconds);

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_;
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_;
  int bankFile_ = 0;
  int selected_ = -1;
};

}  // namespace qv::studio
