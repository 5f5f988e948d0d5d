#include "feel/Crossing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "feel/Figures.h"

namespace qv::feel {
namespace {

/// A note seen fewer times may be something else.
constexpr std::size_t kFewestSightings = 3;
constexpr std::size_t kNearestSightings = 3;
/// How far a sighting's tile may be longer or shorter than the usual one, as a share of it.
constexpr double kTileLengthTolerance = 0.2;
/// How far it may be from the note's own tile, as seen far up the lane: near the line the glow of the hit area runs
/// into the tile's lower edge by a few rows, which would put the note ahead of itself by some milliseconds.
constexpr double kOwnLengthTolerance = 0.06;

}  // namespace

double TileSeconds(const Plan& plan, int lane, const Sighting& sighting) {
  return SecondsBefore(plan, lane, sighting.top) - SecondsBefore(plan, lane, sighting.bottom);
}

std::optional<double> LineCrossing(const Plan& plan, const NoteOnTheWay& note, double tileSeconds,
                                   std::span<const Sighting> sightings) {
  // The note is its tile's face, whose middle lies a little up the lane from the middle of the tile's picture, and a
  // faster note is there sooner.
  const auto momentOf = [&](const Sighting& sighting) {
    const double top = SecondsBefore(plan, note.lane, sighting.top);
    const double bottom = SecondsBefore(plan, note.lane, sighting.bottom);
    return sighting.seconds + ((top + bottom) / 2 + plan.faceRise * (top - bottom)) / note.wayPace;
  };
  const auto isThisNote = [&](double moment) {
    return std::ranges::none_of(note.heardInLane,
                                [&](double other) { return std::abs(moment - other) < std::abs(moment - note.heard); });
  };
  std::vector<Sighting> seen;
  std::ranges::copy_if(sightings, std::back_inserter(seen), [&](const Sighting& sighting) {
    return sighting.isWhole &&
           std::abs(TileSeconds(plan, note.lane, sighting) - tileSeconds) <= kTileLengthTolerance * tileSeconds &&
           isThisNote(momentOf(sighting));
  });
  if (seen.size() < kFewestSightings) return std::nullopt;
  std::vector<double> farLengths;
  for (const Sighting& sighting : std::span(seen).first(seen.size() / 2 + 1)) {
    farLengths.push_back(TileSeconds(plan, note.lane, sighting));
  }
  const double ownLength = Median(farLengths);
  std::erase_if(seen, [&](const Sighting& sighting) {
    return std::abs(TileSeconds(plan, note.lane, sighting) - ownLength) > kOwnLengthTolerance * ownLength;
  });
  if (seen.size() < kFewestSightings) return std::nullopt;
  std::vector<double> estimates;
  for (const Sighting& sighting : std::span(seen).last(kNearestSightings)) {
    estimates.push_back(momentOf(sighting) - note.lineBefore / note.wayPace);
  }
  return Median(estimates);
}

}  // namespace qv::feel
