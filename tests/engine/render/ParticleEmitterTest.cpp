/*
 * Steps a ParticleEmitter by hand and checks how many particles it emits, when it reports its
 * finish and how far they spread. Play starts it, Advance moves time on and returns true in the
 * step in which the effect finishes, and Count and QuadOf show the particles alive. Reach, asked
 * once before any step, must already bound all that follows.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ParticleEmitter, EmitsTheSameAtAnyFrameRate) {
  for (const float step : {1.0f / 144, 1.0f / 30, 1.25f}) {
    ParticleEmitter emitter;
    emitter.settings = {.duration = 1, .looping = true, .rate = 9, .bursts = {{0, 5}, {0.75f, 3}}, .lifetime = 100};
    emitter.Play();
    // In 2.5 s the rate gives 22.5, so 22 whole particles. The burst at 0 falls in the rounds
    // starting at 0, 1 and 2, and the one at 0.75 in two of them, so 22 + 15 + 6 = 43. The step of
    // 1.25 is longer than a round and must not lose a burst; the long lifetime keeps all alive to
    // be counted.
    for (int i = 0; i < RoundToInt(2.5f / step); ++i) emitter.Advance(step);
    EXPECT_EQ(emitter.Count(), 22 + 3 * 5 + 2 * 3) << step;
  }
}

TEST(ParticleEmitter, ALateBurstFliesToAMovingPointAndFinishesOnce) {
  constexpr float kStep = 0.01f;
  ParticleEmitter emitter;
  // The burst comes after the duration has ended and must still be fired; its particles live 1 s,
  // so the finish is due at 1.3.
  emitter.settings = {.duration = 0.1f, .bursts = {{0.3f, 10}}, .lifetime = 1, .speed = 300};
  emitter.Play();
  std::vector<float> finishes;
  float lastGap = 0;
  for (float time = 0; time < 3; time += kStep) {
    emitter.attractionPoint = Vec3{500 * time, 900, 0};
    if (emitter.Advance(kStep)) finishes.push_back(time);
    // All ten particles share one birth and lifetime, so index 9 is valid whenever any is alive.
    // The gap kept at the end is that of their last step.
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
  // Stopped at 0.5, the emitter still has particles less than a second old at 1.0; by 1.6 the last
  // one is gone.
  EXPECT_FALSE(emitter.Advance(0.5f));
  EXPECT_TRUE(emitter.Advance(0.6f));

  emitter.Play();
  emitter.Advance(0.5f);
  emitter.Clear();
  // Clearing removes the particles without a finish, however much time follows.
  EXPECT_FALSE(emitter.Advance(2));
}

TEST(ParticleEmitter, ItsReachHoldsEveryParticleFromStartToFinish) {
  struct Case {
    const char* name;
    ParticleSettings settings;
  };
  const Case cases[] = {
      {"a falling fan",
       {.looping = true,
        .rate = 40,
        .shape = EmitterShape::Box,
        .extent = {500, 0, 0},
        .direction = {0, -1, 0},
        .fanDegrees = 30,
        .lifetime = {3, 4.5f},
        .speed = {300, 900},
        .size = {16, 28},
        .gravity = {0, -300, 0},
        .drag = 0.8f}},
      {"a drifting box",
       {.looping = true,
        .rate = 30,
        .shape = EmitterShape::Box,
        .extent = {450, 400, 0},
        .lifetime = {0.7f, 1.3f},
        .speed = {4, 24},
        .size = {24, 60},
        .sizeOverLife = {0, 1, 0}}},
      {"a burst",
       {.duration = 0, .bursts = {{0, 60}}, .lifetime = {0.6f, 1}, .speed = {1280, 2560}, .size = {28, 64}, .drag = 4}},
      {"a ring that gathers in",
       {.looping = true,
        .rate = 70,
        .shape = EmitterShape::Ring,
        .extent = {720, 0, 0},
        .lifetime = 0.9f,
        .speed = {-1100, -800},
        .size = {50, 130}}},
      {"a ball",
       {.looping = true,
        .rate = 50,
        .shape = EmitterShape::Sphere,
        .extent = {200, 0, 0},
        .lifetime = 1,
        .speed = {0, 300},
        .size = 40}},
  };
  for (const Case& row : cases) {
    ParticleEmitter emitter;
    emitter.settings = row.settings;
    emitter.Play();
    // Taken before the first step, so it has to follow from the settings alone and not from
    // particles seen.
    const ParticleReach reach = emitter.Reach();
    int seen = 0;
    // 300 frames are five seconds, longer than the longest lifetime here, 4.5 s, so particles are
    // followed to their end.
    for (int frame = 0; frame < 300; ++frame) {
      emitter.Advance(1.0f / 60);
      for (int index = 0; index < emitter.Count(); ++index, ++seen) {
        const ParticleQuad quad = emitter.QuadOf(index);
        for (const Vec2& edge : {quad.right, -quad.right, quad.up, -quad.up}) {
          ASSERT_TRUE(reach.Contains(Vec2(quad.center) + edge)) << row.name << " at frame " << frame;
        }
      }
    }
    // Keeps a case from passing merely because nothing was emitted.
    EXPECT_GT(seen, 100) << row.name;
  }
}

TEST(ParticleEmitter, ReachesNowhereOnceFinished) {
  ParticleEmitter emitter;
  emitter.settings = {.duration = 0, .bursts = {{0, 5}}, .lifetime = 0.5f, .speed = 100, .size = 10};
  // The reach is empty before Play and again at 1.1 s, when the particles, which live 0.5 s, are
  // gone.
  EXPECT_FALSE(emitter.Reach().Contains({0, 0}));
  emitter.Play();
  emitter.Advance(0.1f);
  EXPECT_TRUE(emitter.Reach().Contains({0, 0}));
  emitter.Advance(1);
  EXPECT_FALSE(emitter.Reach().Contains({0, 0}));
}

}  // namespace
}  // namespace qv
