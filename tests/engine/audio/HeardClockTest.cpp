#include "engine/audio/HeardClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace qv {
namespace {

/// A device that says what it has played every couple of milliseconds, as a sound server does.
struct Device {
  const char* name;
  double latency = 0.008;
  double lateness = 0.0005;  ///< Each report comes up to this late.
  double speed = 1;          ///< Its crystal against the steady clock.
  double dropOutAt = 1e9;    ///< It stands still from here,
  double dropOutLength = 0;  ///< for this long,
  double silentFrom = 1e9;   ///< Stops here without a word.
  double bound = 0.001;      ///< How far the clock may stray from what is heard.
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
      clock.OnHeard(nextReportAt, HeardAt(device, nextReportAt), IsPlaying(device, nextReportAt));
    }
    const double previous = std::exchange(reading, clock.Read(now));
    ASSERT_GE(reading, previous) << "at " << now;
    // Until the device first says that it plays, the clock cannot know.
    if (reading > 0) ASSERT_NEAR(reading, HeardAt(device, now), device.bound) << "at " << now;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, HeardClockTest,
    testing::Values(Device{.name = "Plain"}, Device{.name = "LongLatency", .latency = 0.06},
                    Device{.name = "Jittery", .lateness = 0.008},
                    Device{.name = "DropOut", .dropOutAt = 7.0123, .dropOutLength = 0.25, .bound = 0.0025},
                    Device{.name = "Slow", .speed = 0.999}, Device{.name = "Fast", .speed = 1.001},
                    Device{.name = "StopsAnswering", .silentFrom = 9.5, .bound = 0.031}),
    [](const testing::TestParamInfo<Device>& info) { return info.param.name; });

}  // namespace
}  // namespace qv
