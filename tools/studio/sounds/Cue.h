#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "studio/music/sound/Score.h"
#include "studio/sounds/Sweep.h"

namespace qv::studio {

/// A member of the band that plays every cue.
struct Player : Instrument {
  /// The key of its degree 1.
  int tonic = 60;
  /// The degrees above each written note that it sounds.
  std::vector<int> chord = {0};
  QV_FIELDS(program, drums, level, pan, lowCut, highCut, reverb, echo, release, tonic, chord)
};

using CueBand = std::map<std::string, Player>;

/// An effect or a short piece of music. content/sounds/README.md explains the fields.
struct Cue {
  float seconds = 0;
  /// In LUFS: of an effect's loudest moment, or of the whole of a piece of music.
  float loudness = -18;
  float barSeconds = 1;
  /// Above 0 for music, whose parts repeat to fill that many.
  int bars = 0;
  bool loops = false;
  std::map<std::string, std::string> parts;
  std::vector<Sweep> sweeps;
  QV_FIELDS(seconds, loudness, barSeconds, bars, loops, parts, sweeps)
};

/// Throws `std::invalid_argument` for a cue that cannot be played.
Sound Perform(const Cue& cue, const CueBand& band);

}  // namespace qv::studio
