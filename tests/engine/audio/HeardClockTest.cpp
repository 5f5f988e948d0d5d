#include "engine/audio/HeardClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace qv {
namespace {

/// A device that says what it has played every couple of milliseconds, as the sound server does when asked.
struct Device {
  const char* name;
  double latency = 0.008;
  double lateness = 0.0005;  ///< Each report comes up to this late.
  double overstated = 0;     ///< A slow answer overstates what is heard by up to this much.
  double speed = 1;          ///< Its crystal against the steady clock.
  double dropOutAt = 1e9;    ///< It stands still from here,
  double dropOutLength = 0;  ///< for this long,
  double silentFrom = 1e9;   ///< Stops here without a word.
  double bound = 0.001;      ///< How far the clock may stray from what is heard,
  double settling = 0;       ///< once it has played this long.
};

constexpr double kReportEvery = 0.002;
constexpr double kRunSeconds = 20;

double HeardAt(const Device& device, double time) {
  time = std::min(time, device.silentFrom);
  const double stoodStill =
      std::clamp(time, device.dropOutAt, device.dropOutAt + device.dropOutLength) - device.dropOutAt;
  return std::max(0.0, (time - device.latency - stoodStill) * device.speed);
}

bool IsPlaying(const Device& device, double time) {
  return time > device.latency && (time < device.dropOutAt || time >= device.dropOutAt + device.dropOutLength);
}

class HeardClockTest : public testing::TestWithParam<Device> {};

TEST_P(HeardClockTest, FollowsWhatIsHeardAndNeverStepsBack) {
  const Device& device = GetParam();
  HeardClock clock;
  std::mt19937 random(7);
  double nextReportAt = 0;
  double reading = 0;
  for (double now = 0; now < kRunSeconds; now += std::uniform_real_distribution(0.004, 0.033)(random)) {
    for (; nextReportAt <= now && nextReportAt < device.silentFrom;
         nextReportAt += kReportEvery + std::uniform_real_distribution(0.0, device.lateness)(random)) {
      clock.OnMixed(HeardAt(device, nextReportAt) + device.latency + kReportEvery);
      // Only a moving sound moves on while the answer is on its way.
      const bool isPlaying = IsPlaying(device, nextReportAt);
      const double overstated = isPlaying ? std::uniform_real_distribution(0.0, device.overstated)(random) : 0;
      clock.OnHeard(nextReportAt, HeardAt(device, nextReportAt) + overstated, isPlaying);
    }
    const double previous = std::exchange(reading, clock.Read(now));
    ASSERT_GE(reading, previous) << "at " << now;
    // Until the device first says that it plays, the clock cannot know.
    if (reading > device.settling) ASSERT_NEAR(reading, HeardAt(device, now), device.bound) << "at " << now;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, HeardClockTest,
    testing::Values(Device{.name = "Plain"}, Device{.name = "LongLatency", .latency = 0.06},
                    Device{.name = "Jittery", .lateness = 0.008},
                    Device{.name = "SlowToAnswer", .overstated = 0.005, .settling = 0.05},
                    Device{.name = "DropOut", .dropOutAt = 7.0123, .dropOutLength = 0.25, .bound = 0.0025},
                    Device{.name = "Slow", .speed = 0.999}, Device{.name = "Fast", .speed = 1.001},
                    Device{.name = "StopsAnswering", .silentFrom = 9.5, .bound = 0.031}),
    [](const testing::TestParamInfo<Device>& info) { return info.param.name; });

}  // namespace
}  // namespace qv
