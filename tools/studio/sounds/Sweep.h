#pragma once

#include "engine/core/Fields.h"
#include "studio/music/sound/Sound.h"

namespace qv::studio {

enum class Wave { Tone, Noise };

/// A glide of a tone or of a band of noise: the pops, whooshes and risers that no instrument plays.
struct Sweep {
  Wave wave = Wave::Tone;
  /// When it starts and how long it lasts, in seconds.
  float at = 0;
  float seconds = 0.1f;
  /// In hertz.
  float from = 440;
  float to = 440;
  /// The share of its length over which it swells; the rest dies away.
  float swell = 0;
  /// In dB, as an instrument's.
  float level = 0;
  QV_FIELDS(wave, at, seconds, from, to, swell, level)
};

void AddSweep(const Sweep& sweep, Sound& mix);

}  // namespace qv::studio
