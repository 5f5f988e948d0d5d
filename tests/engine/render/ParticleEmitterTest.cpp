#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ParticleEmitter, EmitsTheSameAtAnyFrameRate) {
  for (const float step : {1.0f / 144, 1.0f / 30, 1.25f}) {
    ParticleEmitter emitter;
    emitter.settings = {.duration = 1, .looping = true, .rate = 9, .bursts = {{0, 5}, {0.75f, 3}}, .lifetime = 100};
    emitter.Play();
    for (int i = 0; i < RoundToInt(2.5f / step); ++i) emitter.Advance(step);
    EXPECT_EQ(emitter.Count(), 22 + 3 * 5 + 2 * 3) << step;
  }
}

TEST(ParticleEmitter, ALateBurstFliesToAMovingPointAndFinishesOnce) {
  constexpr float kStep = 0.01f;
  ParticleEmitter emitter;
  emitter.settings = {.duration = 0.1f, .bursts = {{0.3f, 10}}, .lifetime = 1, .speed = 300};
  emitter.Play();
  std::vector<float> finishes;
  float lastGap = 0;
  for (float time = 0; time < 3; time += kStep) {
    emitter.attractionPoint = Vec3{500 * time, 900, 0};
    if (emitter.Advance(kStep)) finishes.push_back(time);
    if (emitter.Count() > 0) lastGap = glm::distance(emitter.QuadOf(9).center, *emitter.attractionPoint);
  }
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_NEAR(finishes[0], 1.3f, 3 * kStep);
  EXPECT_LT(lastGap, 50);
}

TEST(ParticleEmitter, StoppingFinishesAfterTheLastParticleAndClearingNever) {
  ParticleEmitter emitter;
  emitter.settings = {.looping = true, .rate = 10, .lifetime = 1};
  emitter.Play();
  emitter.Advance(0.5f);
  emitter.Stop();
  EXPECT_FALSE(emitter.Advance(0.5f));
  EXPECT_TRUE(emitter.Advance(0.6f));

  emitter.Play();
  emitter.Advance(0.5f);
  emitter.Clear();
  EXPECT_FALSE(emitter.Advance(2));
}

}  // namespace
}  // namespace qv
