#pragma once

#include <span>

#include "game/data/chart/SongItem.h"

namespace qv::studio {

/// A note of a chart, in the terms in which it is chosen.
struct Cue {
  double beat = 0;
  int lane = 0;
  int code = Tessaline::NoteCode::kTap;
  /// For a hold: its length in the game's hold beats, rounded up.
  int holdBeats = 0;
};

/// The longest hold that fits in `seconds` and does not end so near a tick that the frame rate decides if it sounds.
int HoldBeatsFor(double seconds, int stage, int bpm);

/// A chart of the cues, which are in order, with all that follows from them and the tempo.
Tessaline::SongItem ChartOf(std::span<const Cue> cues, int bpm);

}  // namespace qv::studio
