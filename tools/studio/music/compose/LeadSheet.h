#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace qv::studio {

/// A section's music in the notation of `Pattern`. Both lines repeat to fill the section.
struct Theme {
  /// The roots of the chords, as degrees.
  std::string chords;
  std::string melody;
  QV_FIELDS(chords, melody)
};

/// Who plays a song, as General MIDI programs.
struct Band {
  int kit = 0;
  /// Plays the whole melody. It is plucked or struck, so that every note to be hit has a clear attack.
  int pluck = 0;
  /// Sings the melody over the pluck from the first chorus on.
  int lead = 0;
  /// Answers the melody, and doubles it in the last chorus.
  int bell = 0;
  int arpeggio = 0;
  int keys = 0;
  int pad = 0;
  int bass = 0;
  QV_FIELDS(kit, pluck, lead, bell, arpeggio, keys, pad, bass)
};

/// A song before it is arranged. Those in content/songs/written are by hand; the composer writes the others.
struct LeadSheet {
  /// The key of the melody's "1".
  int tonic = 60;
  bool minor = false;
  /// The name of one of its genre's feels.
  std::string feel;
  Band band;
  /// The semitones that the last chorus goes up by.
  int keyChange = 0;
  Theme verse, lift, chorus, riff;
  QV_FIELDS(tonic, minor, feel, band, keyChange, verse, lift, chorus, riff)
};

}  // namespace qv::studio
