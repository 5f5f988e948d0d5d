#pragma once

#include <optional>
#include <span>

#include "feel/Footage.h"
#include "feel/Plan.h"

namespace qv::feel {

/// How long a tile takes to pass a row from its bottom edge to its top one on the traced way: the same wherever it is
/// along the lane, where the perspective sets its edges' rows unevenly apart, and at whatever pace it comes.
double TileSeconds(const Plan& plan, int lane, const Sighting& sighting);

/// What tells when a note met the line as drawn.
struct NoteOnTheWay {
  int lane = 0;
  /// When its moment was heard, and those of every note of its lane, itself among them.
  double heard = 0;
  std::span<const double> heardInLane;
  /// Seconds before the note's moment at which its middle is on the drawn line, on the traced way.
  double lineBefore = 0;
  /// How much faster than on the traced way it came.
  double wayPace = 1;
};

/// When the note's middle met the line, from its latest sightings of a bare tile about `tileSeconds` long that tell its
/// moment better than any other note's of the lane: a swipe's arrow or a hit's flash changes a tile's length, and when
/// a note is gone before the line, the next one down the lane is seen there. None when too few are left.
std::optional<double> LineCrossing(const Plan& plan, const NoteOnTheWay& note, double tileSeconds,
                                   std::span<const Sighting> sightings);

}  // namespace qv::feel
