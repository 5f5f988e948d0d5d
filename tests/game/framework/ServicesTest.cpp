/*
 * Exercises the message bus, the object pool, delayed calls, the state machine and the text
 * helpers through small cases with exact results. Listener writes down what reaches it, in order,
 * for both the bus and the timer tests. The pool tests spawn from the fixture's prototype node,
 * which the state machine test borrows as its host.
 */
#include <gmock/gmock.h>

#include "game/framework/Observer.h"
#include "game/framework/fsm/FSMSystem.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/text/EnumUtils.h"
#include "game/framework/text/TimeUtils.h"
#include "game/framework/timer/Timer.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Kind = ObjectPoolContainerType;

struct Listener : Component {
  void OnText(const std::string& text) { heard.push_back(text); }
  // Leaves the topic while Notify is still going through it. The callback to remove is built anew
  // and matched by its equality with the one added.
  void OnOnce() {
    heard.emplace_back("once");
    Observer::Instance()->RemoveObserver("topic", {this, &Listener::OnOnce});
  }

  std::vector<std::string> heard;
};

class FrameworkTest : public EngineFixture {
 protected:
  Node* Spawn(Kind kind = Kind::UI) { return PoolManager::Instance()->SpawnObject(prototype, kind); }

  Listener* listener = Node::Create("listener")->Add<Listener>();
  Node* prototype = Node::Create("cell");
};

TEST_F(FrameworkTest, TheBusKeepsOneOfEqualCallbacksAndLetsThemLeaveMidway) {
  Observer::Instance()->AddObserver("topic", {listener, &Listener::OnOnce});
  Observer::Instance()->AddObserver("topic", {listener, &Listener::OnOnce});
  Listen(listener, "topic", &Listener::OnText);
  Notify("topic", "a");
  Notify("topic", "b");
  listener->SetActive(false);
  Notify("topic", "c");
  // The doubled callback gives a single "once" and is gone by "b". "c" is missing because the
  // listener was inactive by then.
  EXPECT_THAT(listener->heard, ElementsAre("once", "a", "b"));
}

TEST_F(FrameworkTest, APoolHandsOutFreeItemsInTurnAndDropsDestroyedOnes) {
  const std::vector items{Spawn(), Spawn(), Spawn()};
  for (Node* item : items) PoolManager::Instance()->ReleaseObject(item);
  Node* first = Spawn();
  PoolManager::Instance()->ReleaseObject(first);
  // The item just released has to wait behind the other free ones, so this spawn gives a different
  // node.
  Node* second = Spawn();
  EXPECT_NE(first, second);
  EXPECT_THAT(items, testing::IsSupersetOf({first, second}));

  // The nodes are destroyed behind the pool's back, and it must not hand one of them out again.
  for (Node* item : items) item->Destroy();
  EXPECT_FALSE(Spawn()->IsDestroyed());
}

TEST_F(FrameworkTest, APooledItemKeepsTheKindItWasMadeWith) {
  PoolManager::Instance()->ReleaseObject(Spawn(Kind::UI));
  // Takes the free node made as UI, although VFX is asked for. The next spawn finds nothing free
  // and makes a true VFX node, the one that DestroyPoolType removes.
  const Ref<Node> reused = Spawn(Kind::VFX);
  const Ref<Node> effect = Spawn(Kind::VFX);
  PoolManager::Instance()->DestroyPoolType(Kind::VFX);
  Frames();
  EXPECT_TRUE(reused && !effect);
}

TEST_F(FrameworkTest, ATimersCallIsDroppedWhenItsTargetIsInactive) {
  Timer::DelayedCall(0.1f, Action::Bound(listener, &Listener::OnText, "dropped"), listener);
  // The last argument lets this call through to an inactive target. Both calls fall due at 0.1 s,
  // within the 0.2 s that pass.
  Timer::DelayedCall(0.1f, Action::Bound(listener, &Listener::OnText, "forced"), listener, true);
  listener->SetActive(false);
  Pass(0.2);
  listener->SetActive(true);
  Timer::AtEndOfFrame(Action::Bound(listener, &Listener::OnText, "next"), listener);
  Frames();
  EXPECT_THAT(listener->heard, ElementsAre("forced", "next"));
}

TEST_F(FrameworkTest, AStateMachineRunsOnlyItsCurrentState) {
  struct State : FSMState {
    void OnEnter() override { trace += "in "; }
    void OnUpdate() override { trace += "run "; }
    void OnExit() override { trace += "out "; }
    std::string trace;
  } first, second;
  FSMSystem* machine = prototype->Add<FSMSystem>();
  machine->AddState(&first);
  machine->AddState(&second);
  Frames();
  machine->GotoState(&second);
  // Going to the current state leaves and enters it again. No frame follows, so the second trace
  // has no "run".
  machine->GotoState(&second);
  EXPECT_EQ(first.trace, "in run out ");
  EXPECT_EQ(second.trace, "in out in ");
}

TEST(Texts, Durations) {
  EXPECT_EQ(TimeUtils::ToString(3725), "01h:02m:05s");
  // 86,405 seconds are one day of 86,400 and 5 seconds, and the days come first.
  EXPECT_EQ(TimeUtils::ToSimpleString(86'405), "01:00:00:05");
  EXPECT_EQ(TimeUtils::ToString(0.5), "");
}

TEST(Texts, EnumerationMembers) {
  // Names match whatever their case and a number stands for its member. Empty, unknown and
  // out-of-range texts give the fallback, Note.
  const std::pair<const char*, Kind> cases[] = {
      {"vfx", Kind::VFX}, {"2", Kind::Enemy}, {"", Kind::Note}, {"9", Kind::Note}, {"Boss", Kind::Note}};
  for (const auto& [text, kind] : cases) EXPECT_EQ(Core::EnumUtils::ToEnum(text, Kind::Note), kind) << text;
}

}  // namespace
}  // namespace qv
