#include "feel/SoundClock.h"

#include <gtest/gtest.h>

#include <random>

namespace qv::feel {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 96;

/// Blocks of a sound server whose clock runs `ppm` fast, each handed over after a wait of up to 5 ms, and some
/// after 40 ms, as when the recording thread was kept from running.
std::vector<Arrival> Arrivals(double ppm, double seconds, double start) {
  std::mt19937 random(7);
  std::exponential_distribution<double> wait(1 / 0.0015);
  std::bernoulli_distribution isStalled(0.02);
  std::vector<Arrival> arrivals;
  for (std::int64_t samples = kBlock; samples < seconds * kRate; samples += kBlock) {
    const double played = start + static_cast<double>(samples) / kRate / (1 + ppm * 1e-6);
    arrivals.push_back({samples, played + std::min(wait(random), 0.005) + (isStalled(random) ? 0.04 : 0)});
  }
  return arrivals;
}

TEST(SoundClockTest, FindsTheServersRateAndTheMomentEachSampleWasPlayed) {
  for (const double ppm : {-300.0, 0.0, 250.0}) {
    const SoundClock clock(Arrivals(ppm, 60, 100), kRate);
    ASSERT_TRUE(clock.IsKnown());
    EXPECT_NEAR(clock.RatePpm(), ppm, 5) << ppm;
    for (const double second : {5.0, 30.0, 55.0}) {
      const double truth = 100 + second / (1 + ppm * 1e-6);
      EXPECT_NEAR(clock.SecondsAt(second * kRate), truth, 0.2e-3) << ppm << " at " << second;
      EXPECT_NEAR(clock.SampleAt(truth), second * kRate, 10);
    }
  }
}

TEST(SoundClockTest, TakesTheNominalRateUntilThereAreSecondsEnoughToMeasureIt) {
  const SoundClock clock(Arrivals(250, 3, 10), kRate);
  ASSERT_TRUE(clock.IsKnown());
  EXPECT_EQ(clock.RatePpm(), 0);
  // The server's 250 ppm are 0.75 ms over the three seconds.
  EXPECT_NEAR(clock.SecondsAt(2 * kRate), 12, 1e-3);
  EXPECT_FALSE(SoundClock({}, kRate).IsKnown());
}

}  // namespace
}  // namespace qv::feel
