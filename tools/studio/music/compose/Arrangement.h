#pragma once

#include <vector>

#include "studio/music/compose/Form.h"
#include "studio/music/compose/LeadSheet.h"
#include "studio/music/sound/Score.h"

namespace qv::studio {

/// The tracks of a song's score, in order.
enum class Part {
  Pluck,
  Lead,
  Harmony,
  Bell,
  Arpeggio,
  Keys,
  Pad,
  Bass,
  Kick,
  Snare,
  Clap,
  Rim,
  Toms,
  Hat,
  OpenHat,
  Ride,
  Shaker,
  Crash,
  Swell,
  COUNT,
};

/// A song as it is played, from which both its audio and its charts are made.
struct Arrangement {
  Score score;
  std::vector<Bar> bars;
  /// The share of its length by which a note between the beats comes late.
  float swing = 0;

  std::vector<ScoreNote>& Notes(Part part) { return score.tracks[static_cast<int>(part)].notes; }
  const std::vector<ScoreNote>& Notes(Part part) const { return score.tracks[static_cast<int>(part)].notes; }
  const std::vector<ScoreNote>& Melody() const { return Notes(Part::Pluck); }

  double StartOf(Section section) const;
  /// Where the next section starts; for the last, the closing chord.
  double EndOf(Section section) const;
};

/// A track for each `Part` with no notes yet: where everybody stands in the mix.
std::vector<ScoreTrack> SeatBand(const Band& band);

}  // namespace qv::studio
