#include "studio/music/compose/Arrangement.h"

#include <algorithm>

#include "studio/music/sound/Notation.h"

namespace qv::studio {

double Arrangement::StartOf(Section section) const { return std::ranges::find(bars, section, &Bar::section)->beat; }

double Arrangement::EndOf(Section section) const {
  return (std::ranges::upper_bound(bars, section, {}, &Bar::section) - 1)->beat + kBeatsInBar;
}

// The melody, the bass, the kick and the snare hold the middle; the rest stand in pairs on either side of it, and
// everything but the bass and the kick keeps out of the low end. The levels of chords are for each of their notes.
std::vector<ScoreTrack> SeatBand(const Band& band) {
  const auto drum = [&](float level, float pan, float lowCut, float reverb, float release) {
    return ScoreTrack{{band.kit, true, level, pan, lowCut, 0, reverb, 0, release}};
  };
  std::vector<ScoreTrack> tracks(static_cast<int>(Part::COUNT));
  const auto seat = [&](Part part) -> ScoreTrack& { return tracks[static_cast<int>(part)]; };
  // clang-format off
  //                       program        drums  level pan     lowCut highCut reverb echo   release pumped
  seat(Part::Pluck)    = {{band.pluck,    false, 0,    -0.08f, 150,   0,      0.22f, 0.12f, 0.22f}};
  seat(Part::Lead)     = {{band.lead,     false, -2.5f, 0.08f,  180,   8500,   0.28f, 0.16f, 0.12f}};
  seat(Part::Harmony)  = {{band.lead,     false, -10,  -0.55f, 220,   5000,   0.35f, 0,     0.12f}};
  seat(Part::Bell)     = {{band.bell,     false, -7,   0.35f,  400,   6500,   0.4f,  0.25f, 0.5f}};
  seat(Part::Arpeggio) = {{band.arpeggio, false, -11,  0.6f,   260,   7000,   0.3f,  0.2f,  0.2f,   true}};
  seat(Part::Keys)     = {{band.keys,     false, -9.5f, -0.45f, 140,   7000,   0.2f,  0,     0.1f,   true}};
  seat(Part::Pad)      = {{band.pad,      false, -15,  0.25f,  200,   6000,   0.5f,  0,     0.3f,   true}};
  seat(Part::Bass)     = {{band.bass,     false, -1.5f, 0,      35,    2800,   0,     0,     0.04f,  true}};
  //                         level pan     lowCut reverb release
  seat(Part::Kick)    = drum(0.5f, 0,      30,    0,     0.2f);
  seat(Part::Snare)   = drum(-1.5f, 0,     120,   0.22f, 0.3f);
  seat(Part::Clap)    = drum(-4.5f, 0.1f,  300,   0.35f, 0.3f);
  seat(Part::Rim)     = drum(-8,   -0.15f, 250,   0.3f,  0.2f);
  seat(Part::Toms)    = drum(-3,   -0.2f,  70,    0.2f,  0.4f);
  seat(Part::Hat)     = drum(-11,  0.35f,  500,   0.05f, 0.05f);
  seat(Part::OpenHat) = drum(-12,  0.35f,  500,   0.1f,  0.11f);
  seat(Part::Ride)    = drum(-11,  0.45f,  900,   0.1f,  0.25f);
  seat(Part::Shaker)  = drum(-14,  -0.55f, 900,   0.12f, 0.08f);
  seat(Part::Crash)   = drum(-7,   -0.3f,  350,   0.25f, 2.2f);
  seat(Part::Swell)   = drum(-10,  0.3f,   600,   0.3f,  1.8f);
  // clang-format on
  seat(Part::Swell).instrument.reversed = true;
  return tracks;
}

}  // namespace qv::studio
