/*
 * Runs coroutines on a component through the engine's frame loop and counts their progress in one
 * shared step counter. A routine runs up to its first wait as soon as it is started, and later
 * steps need frames to pass.
 */
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

struct Walker : Component {
  Routine Walk(Wait wait) {
    ++steps;
    co_await wait;
    ++steps;
  }
  Routine WalkTwice() {
    co_await Walk(NextFrame());
    co_await Walk(NextFrame());
  }
  Routine Restarting() {
    co_await NextFrame();
    ++steps;
    // The stop includes this routine, yet its body runs on to the next wait. It must not resume
    // there, or steps would become -1.
    StopAllRoutines();
    if (steps < 3) StartRoutine(Restarting());
    co_await NextFrame();
    steps = -1;
  }
  void Step() { ++steps; }

  int steps = 0;
};

class RoutineTest : public EngineFixture {
 protected:
  Walker* walker = Node::Create("walker")->Add<Walker>();
};

TEST_F(RoutineTest, RunsAtOnceAndEveryWaitLastsAtLeastToTheNextFrame) {
  const std::pair<Wait, int> cases[] = {
      {NextFrame(), 1}, {Seconds(0), 1}, {Until([] { return true; }), 1}, {Seconds(0.5), 30}};
  for (const auto& [wait, frames] : cases) {
    walker->steps = 0;
    walker->StartRoutine(walker->Walk(wait));
    Frames(frames - 1);
    EXPECT_EQ(walker->steps, 1);
    Frames();
    EXPECT_EQ(walker->steps, 2);
  }
}

TEST_F(RoutineTest, GameTimeIsCappedAndScaledButRealTimeIsNot) {
  const RoutineHandle game = walker->StartRoutine(walker->Walk(Seconds(1)));
  const RoutineHandle real = walker->StartRoutine(walker->Walk(RealSeconds(1)));
  engine.Step(5);
  // One second of game time isn't reached by a single step of 5, because the step is capped; real
  // time takes it whole.
  EXPECT_TRUE(game && !real);
  Time::SetScale(9);
  engine.Step(5);
  EXPECT_FALSE(game);
}

TEST_F(RoutineTest, DeactivationStopsNestedRoutinesButNoDelayedCall) {
  walker->StartRoutine(walker->WalkTwice());
  CallAfter(0.1, {walker, &Walker::Step});
  Frames();
  // One from the start, then two in the same frame: the first walk ends and the second begins.
  EXPECT_EQ(walker->steps, 3);
  walker->SetActive(false);
  walker->SetActive(true);
  Frames();
  EXPECT_EQ(walker->steps, 3);
  Pass(0.1);
  EXPECT_EQ(walker->steps, 4);
}

TEST_F(RoutineTest, MayStopAndRestartItself) {
  walker->StartRoutine(walker->Restarting());
  Frames(10);
  EXPECT_EQ(walker->steps, 3);
}

}  // namespace
}  // namespace qv
