#pragma once

#include <optional>

namespace qv::studio {

/// What a chart may ask of a player.
struct Difficulty {
  /// In the last stage; the earlier ones build up to it.
  double notesPerSecond = 0;
  /// The least time between two notes of one finger, in seconds.
  double shortestGap = 0;
  /// A hold and a swipe come at most once in this many bars; 0 for a chart of taps.
  int barsPerFlourish = 0;
  bool twoFingers = false;
  /// The notes a second that the last stage really reaches, once that is known.
  std::optional<double> lastStageRate;

  double NotesPerSecondIn(int stage) const;
};

/// `arena` counts from 0. The tutorial's songs are slower than the first arena's and have only taps.
Difficulty DifficultyOf(int arena, bool isTutorial, bool isHard, int bpm, float swing);

}  // namespace qv::studio
