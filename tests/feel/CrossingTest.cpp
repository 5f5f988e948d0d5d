#include "feel/Crossing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::feel {
namespace {

constexpr double kLine = 826;
constexpr double kRowsPerSecond = 600;
/// A bare tile is 30 rows tall.
constexpr double kTileSeconds = 30 / kRowsPerSecond;

/// One lane whose notes come down at an even pace and have their middles on the line at their moments.
Plan EvenLane() {
  Plan plan;
  std::vector<float>& rows = plan.wayRows.emplace_back();
  for (double before = Plan::kWayStart; before <= 1.5; before += Plan::kWayStep) {
    rows.push_back(static_cast<float>(kLine - kRowsPerSecond * before));
  }
  return plan;
}

/// The note of `moment`, drawn on time, seen at `seconds`; an arrow on the tile lifts its top edge by `raised` rows,
/// and the glow of the hit area lowers its bottom edge by `lowered`.
Sighting Seen(double moment, double seconds, double raised = 0, double lowered = 0) {
  const double middle = kLine - kRowsPerSecond * (moment - seconds);
  return {.seconds = seconds, .top = middle - 15 - raised, .bottom = middle + 15 + lowered};
}

/// The same, its picture drawn down the lane by `rise` of its length, which puts the middle of its face on time.
Sighting SeenByFace(double moment, double seconds, double rise) {
  const double middle = kLine - kRowsPerSecond * (moment - seconds) + rise * 30;
  return {.seconds = seconds, .top = middle - 15, .bottom = middle + 15};
}

/// The same, coming 1.2 times as fast, as in a later stage.
Sighting SeenFaster(double moment, double seconds) {
  const double middle = kLine - 1.2 * kRowsPerSecond * (moment - seconds);
  return {.seconds = seconds, .top = middle - 15, .bottom = middle + 15};
}

TEST(CrossingTest, ANoteIsReadFromTheBareTilesThatBelongToIt) {
  const std::vector<double> heardInLane{1.0, 1.375};
  const struct {
    std::string what;
    std::vector<Sighting> sightings;
    std::optional<double> crossing;
    double pace = 1;
    double faceRise = 0;
  } kCases[] = {
      {"its tile on the way", {Seen(1, 0.9), Seen(1, 0.917), Seen(1, 0.933)}, 1.0},
      {"an arrow on its last two pictures",
       {Seen(1, 0.883), Seen(1, 0.9), Seen(1, 0.917), Seen(1, 0.933, 25), Seen(1, 0.95, 25)},
       1.0},
      {"the hit area's glow on its last two pictures",
       {Seen(1, 0.85), Seen(1, 0.867), Seen(1, 0.883), Seen(1, 0.9), Seen(1, 0.917, 0, 5), Seen(1, 0.933, 0, 5)},
       1.0},
      {"the next note after it has gone",
       {Seen(1, 0.8), Seen(1, 0.817), Seen(1, 0.833), Seen(1.375, 0.85), Seen(1.375, 0.867), Seen(1.375, 0.883)},
       1.0},
      {"too few pictures of it", {Seen(1, 0.9), Seen(1.375, 0.917), Seen(1.375, 0.933)}, std::nullopt},
      {"a later stage's pace", {SeenFaster(1, 0.9), SeenFaster(1, 0.917), SeenFaster(1, 0.933)}, 1.0, 1.2},
      {"a face above its picture's middle",
       {SeenByFace(1, 0.9, 0.1), SeenByFace(1, 0.917, 0.1), SeenByFace(1, 0.933, 0.1)},
       1.0,
       1,
       0.1},
  };
  for (const auto& [what, sightings, crossing, pace, faceRise] : kCases) {
    SCOPED_TRACE(what);
    Plan plan = EvenLane();
    plan.faceRise = faceRise;
    const NoteOnTheWay note{.lane = 0, .heard = 1.0, .heardInLane = heardInLane, .wayPace = pace};
    const std::optional<double> found = LineCrossing(plan, note, kTileSeconds, sightings);
    ASSERT_EQ(found.has_value(), crossing.has_value());
    if (crossing) EXPECT_NEAR(*found, *crossing, 0.002);
  }
}

}  // namespace
}  // namespace qv::feel
