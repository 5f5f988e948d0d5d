#pragma once

#include <functional>
#include <limits>

#include "engine/input/Key.h"

namespace qv::drive {

class Session;

struct PlayStyle {
  /// Negative is early.
  double secondsLate = 0;
  bool usesKeys = false;
  int maxNotes = std::numeric_limits<int>::max();
  /// Hears each key as it goes down or up, with the chart time of the note that it plays.
  std::function<void(Key key, bool isDown, double noteTime)> onKey;
};

struct PlayOutcome {
  /// False when the song did not start, or stood still with no note to play.
  bool isFinished = false;
  /// The most that were down at once. A mouse has one.
  int fingers = 0;
};

/// Whether a song runs, or a lesson holds a note on the line.
bool IsSongWaitingForPlayer();
/// Plays the notes as they come, through the real input queue, until the song or the lesson ends.
PlayOutcome PlayNotes(Session& session, const PlayStyle& style = {});

}  // namespace qv::drive
