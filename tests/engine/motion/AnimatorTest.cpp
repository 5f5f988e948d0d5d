/*
 * Reads an Animator's state back from the x of its one joint, so that each clip's slide serves as
 * a clock telling which clip plays and how far it has come. The fixture builds a puppet with four
 * such clips and the transitions between them. The tests then set triggers, flags, beats or a held
 * clip, let time pass and compare x; one solves a bare Skeleton instead.
 */
#include "engine/motion/Animator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

constexpr float kClose = 1e-3f;

/// Slides the root joint along x.
AnimationClipPtr Slide(float from, float to, float length, bool keepsToBeat = false) {
  // A clip that keeps to the beat also loops, and its length then counts beats: the dance's 4 is
  // four beats, not four seconds.
  return std::make_shared<AnimationClip>(AnimationClip{.length = length,
                                                       .loops = keepsToBeat,
                                                       .keepsToBeat = keepsToBeat,
                                                       .keys = {{0, {{{from, 0, 0}}}}, {length, {{{to, 0, 0}}}}}});
}

class Animating : public EngineFixture {
 protected:
  Animating() {
    // The transition to crouch names no state to come from, so the flag can take effect in rest.
    const AnimatorController controller{
        .states = {{"rest", Slide(0, 0, 1)},
                   {"jump", Slide(10, 11, 1)},
                   {"crouch", Slide(-5, -5, 1)},
                   {"dance", Slide(0, 4, 4, true)}},
        .transitions = {{.from = "rest", .to = "jump", .trigger = "go", .fadeSeconds = 0},
                        {.from = "jump", .to = "rest", .afterPlays = 1, .fadeSeconds = 0},
                        {.to = "crouch", .flag = "low", .fadeSeconds = 1},
                        {.from = "crouch", .to = "rest", .flag = "low", .flagValue = false}}};
    node = Node::Create("Puppet", nullptr, [&](Node& root) {
      animator = root.Add<Animator>(std::make_shared<AnimatorController>(controller));
      animator->skeleton = std::make_shared<Skeleton>(Skeleton{{{"root"}}});
      animator->jointedMeshes.emplace_back(root.Add<MeshRenderer>());
    });
  }

  // Needs a pose that the animator has already filled; column 3 of a glm matrix is its
  // translation.
  static float ShownX(Node* puppet) { return puppet->Get<MeshRenderer>()->pose->at(0)[3].x; }

  Node* node;
  Animator* animator;
};

TEST(Skeleton, ChildrenFollowTheirParentAndTurnAboutTheirOwnPivot) {
  const Skeleton arm{{{"upper", -1, {0, 2, 0}}, {"lower", 0, {0, 1, 0}}}};
  std::vector<Mat4> matrices;
  // Pivots are given in the model's space. The origin turns about the lower pivot (0, 1) to (1,
  // 1), and that turns about the upper pivot (0, 2) to (1, 3).
  arm.Solve({{.rotation = Euler({0, 0, 90})}, {.rotation = Euler({0, 0, 90})}}, matrices);
  const Vec3 hand = matrices[1] * Vec4{0, 0, 0, 1};
  EXPECT_LT(glm::distance(hand, Vec3{1, 3, 0}), kClose);
}

TEST_F(Animating, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
  animator->Play("jump");
  animator->SetTrigger("go");
  // The jump from Play ends at 1 s, and only then does rest use up the waiting trigger. At 1.5 s
  // the second jump is half done, at 10.5; it ends at 2 s, and no trigger is left to start a
  // third.
  Pass(1.5);
  EXPECT_EQ(animator->StateName(), "jump");
  EXPECT_NEAR(ShownX(node), 10.5f, 0.05f);
  Pass(0.75);
  EXPECT_EQ(animator->StateName(), "rest");
}

TEST_F(Animating, AFlagCrossFadesAndHoldsItsState) {
  animator->SetBool("low", true);
  // One frame lets the flag start the fade. Half of its one second later, x is midway between 0
  // and -5.
  Frames();
  Pass(0.5);
  EXPECT_NEAR(ShownX(node), -2.5f, kClose);
  Pass(1);
  EXPECT_NEAR(ShownX(node), -5, kClose);
  animator->SetBool("low", false);
  Frames();
  EXPECT_EQ(animator->StateName(), "rest");
}

TEST_F(Animating, ADanceBegunOffTheBeatStillFallsOnItAndPausesAtSpeedZero) {
  // 120 beats a minute are two a second, so the dance starts a quarter beat in and reaches 0.25 +
  // 2 = 2.25.
  animator->KeepToBeat(120, 40.25);
  animator->Play("dance");
  Pass(1);
  EXPECT_NEAR(ShownX(node), 2.25f, kClose);
  animator->speed = 0;
  Pass(1);
  EXPECT_NEAR(ShownX(node), 2.25f, kClose);
  // Even at speed zero the new beat's fraction is taken over: 2.25 becomes 2.5, not the 3.5 that
  // 7.5 wrapped by four beats would give.
  animator->KeepToBeat(120, 7.5);
  Frames();
  EXPECT_NEAR(ShownX(node), 2.5f, kClose);
}

TEST_F(Animating, AHeldClipShowsAtOnceAndOnlyOnItsOwnAnimator) {
  Node* twin = node->Clone();
  // 1.5 s into a slide of 8 over 2 s is 6, shown without a frame passing.
  animator->Hold(Slide(0, 8, 2), 1.5);
  EXPECT_NEAR(ShownX(node), 6, kClose);
  Pass(1);
  EXPECT_NEAR(ShownX(node), 6, kClose);
  EXPECT_NEAR(ShownX(twin), 0, kClose);
  animator->Release();
  EXPECT_NEAR(ShownX(node), 0, kClose);
}

TEST_F(Animating, AScriptMovesTheNodeAndStopsAtTheClipsEnd) {
  const auto grow = std::make_shared<AnimationClip>(
      AnimationClip{.length = 2, .script = [](Node& target, float time) { target.SetLocalScale(1 + time); }});
  animator->SetController(std::make_shared<AnimatorController>(AnimatorController{.states = {{"grow", grow}}}));
  Pass(3);
  EXPECT_NEAR(node->LocalScale().x, 3, kClose);
}

}  // namespace
}  // namespace qv
