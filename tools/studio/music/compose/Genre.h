#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv::studio {

/// What the rhythm section plays, in the notation of `Pattern`.
struct Groove {
  /// Any number of lines in the letters of `kDrums`.
  std::vector<std::string> drums;
  /// Degrees above the chord's root; "N" leads to the next chord.
  std::string bass;
  /// "X" strikes the chord; degrees above its root play single notes.
  std::string keys;
  QV_FIELDS(drums, bass, keys)
};

/// One way of playing a genre.
struct Feel {
  std::string name;
  /// Every second note of `swingBeats` comes late by this share of its length.
  float swing = 0;
  float swingBeats = 0.25f;
  /// How far the harmony dips under the kick drum.
  float pump = 0;
  /// The notes of a chord, as degrees above its root.
  std::string voicing = "135";
  Groove verse, chorus, riff;
  /// The notes of the chord counted from the lowest: "1" to "4".
  std::string arpeggio;
  QV_FIELDS(name, swing, swingBeats, pump, voicing, verse, chorus, riff, arpeggio)
};

/// The programs that each member of the `Band` is chosen from.
struct Roster {
  std::vector<int> kit, pluck, lead, bell, arpeggio, keys, pad, bass;
  QV_FIELDS(kit, pluck, lead, bell, arpeggio, keys, pad, bass)
};

/// A note of a tune's rhythm, to which the composer gives its pitch.
inline constexpr char kRhythmNote = 'o';

/// Single bars of rhythm from which phrases are put together: an opening, then a closing that leaves room to breathe.
struct Rhythms {
  std::vector<std::string> verse, chorus, riff, closing;
  QV_FIELDS(verse, chorus, riff, closing)
};

/// A file of content/songs/genres.
struct Genre {
  /// As in the song catalogue.
  std::string name;
  Roster roster;
  std::vector<Feel> feels;
  /// Four bars of chords each.
  std::vector<std::string> majorLoops, minorLoops;
  Rhythms rhythms;
  /// A bar each. The groove plays until a fill's first stroke.
  std::vector<std::string> fills;
  /// The two bars that lead to a chorus, likewise.
  std::vector<std::string> buildUps;
  float keyChangeChance = 0;
  QV_FIELDS(name, roster, feels, majorLoops, minorLoops, rhythms, fills, buildUps, keyChangeChance)
};

}  // namespace qv::studio
