#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "studio/music/sound/Notation.h"

namespace qv::studio {

inline constexpr int kBarsInPhrase = 2;

/// The height of a phrase, in degrees, at five even points from its first note to its last.
using Contour = std::array<float, 5>;

struct Phrase {
  /// Two bars of rhythm, `kRhythmNote` a note.
  std::string rhythm;
  std::vector<int> degrees;

  /// In the notation, with an accent on its highest note.
  std::string Write() const;
};

/// What a phrase is asked to do.
struct PhraseBrief {
  std::string rhythm;
  Contour contour;
  /// The degree that the contour is measured from.
  float centre = 0;
  /// The bar of the chords at which the phrase starts.
  int bar = 0;
  /// A phrase that this one should recall, where their rhythms agree.
  std::optional<Phrase> model;
  /// An answer comes to rest on the tonic if its chord allows; a call stays off it.
  bool isAnswer = false;
};

/// Searches for the most singable notes: chord tones where the ear dwells, steps between them, and few leaps.
Phrase ComposePhrase(const PhraseBrief& brief, const Pattern& chords, bool minor, Random& random);

}  // namespace qv::studio
