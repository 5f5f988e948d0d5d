#pragma once

#include <vector>

namespace qv::studio {

/// A sound of the General MIDI bank, and its place in the mix.
struct Instrument {
  /// Counted from 0. With `drums`, the kit: 0 standard, 8 room, 16 power, 24 electronic, 25 analogue, 40 brushes.
  int program = 0;
  bool drums = false;
  /// In dB. Every note is first brought to one loudness, so levels compare across instruments and registers.
  float level = 0;
  /// From -1 (left) to 1 (right).
  float pan = 0;
  /// In hertz; 0 leaves that end of the spectrum alone.
  float lowCut = 0;
  float highCut = 0;
  /// How much goes to the room and to the echo, from 0 to 1.
  float reverb = 0;
  float echo = 0;
  /// The longest that a note rings on after its end, in seconds.
  float release = 0.15f;
  /// Makes way for the score's `pumpBeats`.
  bool pumped = false;
  /// Plays each note backwards, swelling up to its end.
  bool reversed = false;
};

struct ScoreNote {
  double beat = 0;
  double beats = 1;
  /// 60 is middle C; in a kit, the drum.
  int key = 60;
  /// A gain: 1 plays at the instrument's level.
  float strength = 1;
  bool accented = false;
};

struct ScoreTrack {
  Instrument instrument;
  std::vector<ScoreNote> notes = {};
};

struct Score {
  double bpm = 120;
  /// The length of the audio.
  double seconds = 0;
  std::vector<ScoreTrack> tracks = {};
  /// At each of these the pumped instruments dip by `pumpDepth` (0 to 1) and swell back.
  std::vector<double> pumpBeats = {};
  float pumpDepth = 0;

  double SecondsAt(double beat) const { return beat * 60 / bpm; }
};

}  // namespace qv::studio
