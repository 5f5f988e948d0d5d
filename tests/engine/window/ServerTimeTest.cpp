/*
 * Checks how a server's millisecond stamps are turned into times of the steady clock, with a table
 * of readings.
 */
#include "engine/window/ServerTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qv {
namespace {

struct Reading {
  std::uint32_t stamp;
  double readAt;
};

/// The server's clock reads 5000 ms when the steady clock reads 100 s; events are read some time after they come.
TEST(ServerTimeTest, AnEventIsPlacedWhereItCameNotWhereItWasRead) {
  const struct {
    const char* name;
    std::vector<Reading> learnt;
    Reading event;
    // The promptest reading puts stamp 5000 at 100.0004. Stamp 5100 is 0.1 s later, and half a
    // millisecond is added for the stamp's whole milliseconds: 100.1009. If that is after the
    // reading, the reading's time is taken instead. From 0xFFFFFFF0 to 0x10 are 32 ms across the
    // turn.
    double happenedAt;
  } kCases[] = {
      {"nothing learnt yet: as read", {}, {5100, 100.130}, 100.130},
      {"the promptest reading sets the clocks", {{5000, 100.0004}, {5050, 100.090}}, {5100, 100.130}, 100.1009},
      {"read while a frame was busy", {{5000, 100.0004}}, {5020, 100.035}, 100.0209},
      {"never after it was read", {{5000, 100.0004}}, {5100, 100.080}, 100.080},
      {"across the turn of the server's clock", {{0xFFFFFFF0u, 100.0004}}, {0x00000010u, 100.050}, 100.0329},
  };
  for (const auto& row : kCases) {
    ServerTime clock;
    for (const Reading& reading : row.learnt) clock.Learn(reading.stamp, reading.readAt);
    EXPECT_NEAR(clock.SteadyTimeOf(row.event.stamp, row.event.readAt), row.happenedAt, 1e-6) << row.name;
  }
}

}  // namespace
}  // namespace qv
