#pragma once

#include <algorithm>
#include <vector>

#include "studio/music/sound/Notation.h"

namespace qv::studio {

// The lowest key of each part's octave.
inline constexpr int kBassRegister = 31;
inline constexpr int kKeysRegister = 52;
inline constexpr int kPadRegister = 55;
inline constexpr int kArpeggioRegister = 60;
inline constexpr int kBellRegister = 79;

/// Where a note belongs in the harmony: one that is struck just before a change and held over it takes the new chord.
constexpr double HarmonicBeat(double beat, double beats) { return beat + std::min(beats, 1.5) / 2; }

constexpr bool IsChordTone(int degree, int root) {
  const int above = WithinOctave(degree - root);
  return above == 0 || above == 2 || above == 4;
}

/// `key` moved by octaves into the octave that starts at `lowest`.
constexpr int FoldKey(int key, int lowest) { return lowest + ((key - lowest) % 12 + 12) % 12; }

/// The chord's `tones` (degrees above `root`) within the octave that starts at `lowest`, rising. Keeping every chord in
/// one octave makes each voice move as little as it can. An added tone that would rub against a neighbour is left out.
std::vector<int> VoiceChord(const Scale& scale, int root, const Pattern& tones, int lowest);

}  // namespace qv::studio
