/*
 * Checks tweens and sequences by the scale they leave on one node and by a count of callbacks.
 * Time is passed either frame by frame or in a single long step, so that values, completion and
 * order can be compared at known moments. Each tween belongs to a node, and the last tests rely on
 * that owner: its end stops the tween, and its motion decides whether a child counts as on its
 * way.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

class TweenTest : public EngineFixture {
 protected:
  Action Count() {
    return {node, [this] { ++calls; }};
  }
  float Scale() const { return node->LocalScale().x; }

  Node* node = Node::Create("node");
  int calls = 0;
};

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactly) {
  TweenScale(node, 2.3f, 1).SetDelay(0.5f).OnComplete(Count());
  // Half a second is delay, so the tween is half done; easing out quadratically gives 1 - 0.5² =
  // 0.75 of the way.
  Pass(1);
  EXPECT_NEAR(Scale(), 1 + 1.3f * 0.75f, 1e-4f);
  Pass(0.5);
  EXPECT_EQ(Scale(), 2.3f);
  Pass(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OneOfNoLengthCompletesInALaterPass) {
  // The tween started inside the callback must wait for the next pass, or both would finish in one
  // frame.
  TweenScale(node, 2, 0).OnComplete({node, [this] { TweenScale(node, 3, 0); }});
  EXPECT_EQ(Scale(), 1);
  Frames();
  EXPECT_EQ(Scale(), 2);
  Frames();
  EXPECT_EQ(Scale(), 3);
}

TEST_F(TweenTest, ASequenceSkipsNothingInOneLongFrame) {
  float seen = 0;
  Sequence(node)
      .Append(TweenScale(node, 2, 0.2f))
      .AppendCallback({node, [&] { seen = Scale(); }})
      .AppendInterval(0.1f)
      .Append(TweenScale(node, 4, 0.2f))
      .Join(TweenLocalPosition(node, {1, 0, 0}, 0.4f))
      .SetRealTime()
      .OnComplete(Count());
  // The joined move starts with the second scaling, at 0.3, and lasts 0.4, so the sequence ends at
  // 0.7 although the scale is final at 0.5. The callback must still see exactly 2 within this one
  // step.
  engine.Step(0.69);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(Scale(), 4);
  EXPECT_EQ(calls, 0);
  engine.Step(0.01);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsAndRewinds) {
  const Tween pulse = TweenScale(node, 2, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
  Sequence(node).AppendCallback(Count()).AppendInterval(0.5f).SetLoops(3);
  // The yoyo is 0.75 into its way back: 2 - 0.75 = 1.25. The sequence has called at 0, 0.5 and 1,
  // and then ended.
  Pass(1.75);
  EXPECT_NEAR(Scale(), 1.25f, 1e-4f);
  EXPECT_EQ(calls, 3);
  pulse.Rewind();
  Frames();
  EXPECT_EQ(Scale(), 1);
}

TEST_F(TweenTest, EndsWithItsOwner) {
  // The callback has no owner of its own, so only the tween's end can keep it from being called.
  const Tween tween = TweenScale(node, 2, 0.1f).OnComplete(Unowned([this] { ++calls; }));
  node->Destroy();
  Pass(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TellsANodeOnItsWayFromOneThatStandsOrSways) {
  Node* child = node->AddChild("child");
  Sequence(node).AppendInterval(0.5f).Append(TweenLocalPosition(node, {100, 0, 0}, 0.5f)).AppendInterval(1);
  EXPECT_FALSE(IsOnItsWay(child));
  // The move runs from 0.5 to 1, so the child is carried at 0.6 and stands at 1.1, during the last
  // interval.
  Pass(0.6);
  EXPECT_TRUE(IsOnItsWay(child));
  Pass(0.5);
  EXPECT_FALSE(IsOnItsWay(child)) << "it stands, though its sequence runs on";

  TweenScale(child, 2, 1);
  Pass(0.5);
  EXPECT_FALSE(IsOnItsWay(child)) << "growing carries it nowhere";
  Sequence(child).Append(TweenLocalPosition(child, {0, 10, 0}, 0.5f)).SetLoops(Tween::kForever, LoopType::Yoyo);
  Pass(0.2);
  EXPECT_FALSE(IsOnItsWay(child)) << "a sway never ends";
}

}  // namespace
}  // namespace qv
