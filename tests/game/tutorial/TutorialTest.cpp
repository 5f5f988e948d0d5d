/*
 * Builds a tutorial layer from small groups and plays its steps, checking what shows, what blocks
 * touches and what the save remembers. Build has to come first, because it sets the manager that
 * the other helpers use. Show and End then run a few frames, since steps open and close over
 * frames and not within the call.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialLayer.h"
#include "game/tutorial/TutorialManager.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

class Tutorial : public GameFixture {
 protected:
  void Build(std::vector<TutorialGroup> groups) {
    canvas->Add<Canvas>();
    manager = TutorialLayer(std::move(groups)).BuildUnder(*canvas).Get<GameTutorialManager>();
  }
  TutorialHandler& Overlay(std::string_view name) { return *manager->GetTutorialHandler(name); }
  // The assertion makes a step that is not showing fail by name; a later step can thus be proved
  // open simply by ending it.
  void End(std::string_view name) {
    ASSERT_TRUE(Overlay(name).isShowing) << name;
    Overlay(name).End();
    Frames(3);
  }
  void Show(int id) {
    manager->ShowTutorialByID(id);
    Frames(2);
  }
  bool IsBlocked() const { return manager->goDisableTouch->IsActive(); }

  Node* canvas = Node::Create("Canvas");
  GameTutorialManager* manager = nullptr;
  const TutorialStep kForced{.forceShow = true};
};

TEST_F(Tutorial, AGroupIsDoneAfterItsFirstStepAndBlocksTouchesUntilItsLast) {
  // An overlay is found by its group's id and its step's index: 100-0 and 100-1 here. The second
  // step is not forced, yet it follows the first.
  Build({{.id = 100, .tutorialSteps = {kForced, {}}}, {.id = 101, .tutorialSteps = {kForced}}});
  Show(100);
  // Asked for while group 100 is still on, so group 101 has to stay hidden.
  Show(101);
  EXPECT_FALSE(Overlay("101-0").isShowing);

  End("100-0");
  // Done and unblocked are two things: the group counts as done here, while its second step still
  // holds the touches.
  EXPECT_FALSE(manager->CheckCanShowTutorial(100));
  EXPECT_TRUE(IsBlocked());
  End("100-1");
  // Showing a group that is done must not bring the blocker back.
  Show(100);
  EXPECT_FALSE(IsBlocked());

  Relaunch();
  // The save joins group ids with dashes. After the two steps the id 100 stands there twice, and
  // the count is 2 as well.
  EXPECT_EQ(CurrentSave().tutorialStepOnBoarding, "100-100");
  EXPECT_EQ(CurrentSave().currentTutorialStepOnBoarding, 2);
}

TEST_F(Tutorial, AGroupThatDoesNotShowLeavesNoBlocker) {
  Build({{.id = 1, .tutorialSteps = {{}}}, {.id = 2, .tutorialSteps = {{.isSkip = true, .forceShow = true}}}});
  // Added after the layer was built, so this group has steps but no overlay.
  manager->tutorialGroups.push_back({.id = 3, .tutorialSteps = {kForced}});
  const struct {
    int id;
    const char* why;
    bool isDone;
  } cases[] = {{1, "not its turn", false}, {2, "skipped", true}, {3, "no overlay", true}, {4, "no group", false}};
  for (const auto& [id, why, isDone] : cases) {
    Show(id);
    EXPECT_FALSE(IsBlocked() || manager->isShowTutorial) << why;
    EXPECT_EQ(IsTutorialDone(id), isDone) << why;
  }
}

TEST_F(Tutorial, TheCloneLiesOverItsTargetAndActsForIt) {
  Build({{.id = 100, .tutorialSteps = {kForced}}});
  std::string calls;
  const NodeSpec button = Group().Height(100).Grow().OnClick({manager, [&] { calls += "action "; }});
  // The spacer moves the button 300 from the row's left end, so a clone laid at the row's corner
  // would not match.
  Node* target = Row({Spacer(300), button}).At(anchor::kBottom).FillWidth().BuildUnder(*canvas).Child(1);
  manager->GetTutorialInGroup(100, 0)->OnlyOnEnd({manager, [&] { calls += "end"; }});
  manager->ShowTutorialOn(100, target);
  Frames(2);

  // The reference turns empty once the clone is destroyed, which the last line relies on.
  const Ref<Node> clone = manager->GetClone(100, 0);
  EXPECT_EQ(clone->Rect().WorldRect(), target->Rect().WorldRect());
  clone->Get<Button>()->Click();
  Frames(2);
  // The target's own action runs before the step's end is told.
  EXPECT_EQ(calls, "action end");
  EXPECT_FALSE(clone || IsBlocked());
}

TEST_F(Tutorial, ATimedStepEndsWhileGameTimeStandsStill) {
  Build(
      {{.id = 100, .tutorialSteps = {{.PauseTime = true, .EnableTimer = true, .TimerPeriod = 1, .forceShow = true}}}});
  Show(100);
  // The step stops game time, so its one-second timer must count real time: 0.9 is still short of
  // it, and 0.9 + 0.2 = 1.1 is past it.
  Pass(0.9);
  EXPECT_EQ(Time::Scale(), 0);
  Pass(0.2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(Tutorial, StepsThatShowTogetherEndInTurn) {
  // The first step shows the second along with it, under the names TutorialName and TutorialName1;
  // the third waits as 100-2.
  Build({{.id = 100, .tutorialSteps = {{.ReferencesTutorials = {"next"}, .forceShow = true}, {}, {}}}});
  Overlay("TutorialName").EnableAction = true;
  Overlay("TutorialName").AwaitingAction = "swipe";
  Show(100);
  EXPECT_TRUE(Overlay("TutorialName1").isShowing);
  // Not the awaited action, so the step stays open, as the End below asserts.
  manager->tutorialManager->BroadcastTutorialAction("tap");
  End("TutorialName");
  EXPECT_FALSE(IsTutorialDone(100));
  // The awaited action lets the third step come on, which the next End asserts.
  manager->tutorialManager->BroadcastTutorialAction("swipe");
  Frames(3);
  End("100-2");
  EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace qv
