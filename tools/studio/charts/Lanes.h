#pragma once

#include <vector>

#include "studio/charts/Cue.h"
#include "studio/charts/Difficulty.h"

namespace qv::studio {

/// The cues of a chart in the making. It only takes what a player's fingers can still reach.
class Lanes {
 public:
  /// What a second finger may be asked to play a cue together with.
  enum class Beside { Nothing, Tap, Hold };

  Lanes(const Difficulty& difficulty, int bpm) : difficulty_(difficulty), secondsPerBeat_(60.0 / bpm) {}

  /// Adds the cue on its own lane or else on the nearest that is free, trying the side `towards` (-1 or 1) first.
  bool Add(Cue cue, int stage, int towards = 1, Beside beside = Beside::Nothing);

  /// In order.
  std::vector<Cue> Cues() const;
  /// The cues from one beat up to another.
  std::vector<Cue> Between(double from, double to) const;
  /// The last cue that is not after `beat`; null when there is none.
  const Cue* LastBy(double beat) const;

 private:
  struct Taken {
    Cue cue;
    /// In seconds: when it is played, and when its lane and its finger are free again.
    double start, laneFree, fingerFree;
  };

  bool Fits(const Taken& wanted, Beside beside) const;

  Difficulty difficulty_;
  double secondsPerBeat_;
  std::vector<Taken> taken_;
};

/// The time that a finger needs after a swipe, in seconds.
inline constexpr double kSwipeSeconds = 0.3;

}  // namespace qv::studio
