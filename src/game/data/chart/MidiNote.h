#pragma once

#include "engine/core/Fields.h"

namespace qv::Tessaline {

/// The name by which a lane takes a note.
enum class NoteName { C, CSharp, D, DSharp, E, F, FSharp, G, GSharp, A, ASharp, B };

/// The kinds of note, as `MidiNote::noteOctave` holds them.
namespace NoteCode {
inline constexpr int kTap = 4;
inline constexpr int kHold = 5;
inline constexpr int kSwipeRight = 6;
inline constexpr int kSwipeLeft = 7;
inline constexpr int kSwipeUp = 8;
inline constexpr int kSwipeDown = 9;
inline constexpr int kStageEnd = 10;
inline constexpr int kStageEndHold = 11;
inline constexpr int kCoin = 12;
// These exist only in charts, and are spawned as the kind that they are named after.
inline constexpr int kStageEndVariant = 13;
inline constexpr int kTapVariant = 14;
inline constexpr int kSwipeUpVariant = 15;
inline constexpr int kSwipeDownVariant = 16;
inline constexpr int kSwipeUpSecondVariant = 17;
inline constexpr int kSwipeDownSecondVariant = 18;

constexpr bool IsSwipe(int code) {
  return (code >= kSwipeRight && code <= kSwipeDown) || (code >= kSwipeUpVariant && code <= kSwipeDownSecondVariant);
}
}  // namespace NoteCode

struct MidiNote {
  NoteName noteName = NoteName::C;
  /// A `NoteCode`.
  int noteOctave = 0;
  /// When the note is due at the hit line, in seconds from the start of the audio.
  float time = 0;
  /// In seconds.
  float noteLength = 0;
  float beatIndex = 0;
  float beatLengthIndex = 0;
  /// Set once the note has been spawned in the current play.
  bool created = false;
  QV_FIELDS(noteName, noteOctave, time, noteLength, beatIndex, beatLengthIndex, created)

  bool operator==(const MidiNote&) const = default;
};

}  // namespace qv::Tessaline
