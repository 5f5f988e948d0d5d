#pragma once

#include "engine/core/Random.h"
#include "studio/music/compose/Arrangement.h"
#include "studio/music/compose/Genre.h"

namespace qv::studio {

struct Drum {
  char letter;
  Part part;
  int key;
};

/// The letters of a drum line.
inline constexpr Drum kDrums[] = {
    {'K', Part::Kick, 36},    {'S', Part::Snare, 38}, {'C', Part::Clap, 39},   {'R', Part::Rim, 37},
    {'A', Part::Toms, 48},    {'B', Part::Toms, 45},  {'F', Part::Toms, 41},   {'H', Part::Hat, 42},
    {'O', Part::OpenHat, 46}, {'Y', Part::Ride, 51},  {'M', Part::Shaker, 70}, {'T', Part::Shaker, 54},
    {'J', Part::Shaker, 83},  {'X', Part::Crash, 49}, {'W', Part::Swell, 57},
};

/// By its letter in either case; null when there is none.
const Drum* FindDrum(char letter);
const Groove& GrooveOf(const Feel& feel, Section section);

/// Adds the grooves, the fills that end phrases, the build-ups to the choruses and the cymbals.
void PlayDrums(Arrangement& song, const Genre& genre, const Feel& feel, Random& random);

}  // namespace qv::studio
