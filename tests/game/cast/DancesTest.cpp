/*
 * Checks the dance data and how it plays. The first test solves the clips directly on the
 * skeleton, with no scene; the others build a dancer from the templates and step time while they
 * watch her animator and face. The templates must be registered before the dancer is created,
 * which the fixture does in its constructor.
 */
#include "game/cast/Dances.h"

#include <set>

#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cast/CastBook.h"
#include "game/cast/CharacterFace.h"
#include "game/cast/Characters.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

class Dancing : public EngineFixture {
 protected:
  Dancing() {
    RegisterCharacterTemplates();
    dancer = CreateCharacter("Ovy_07_C1");
  }

  Node* dancer;
};

TEST(Dances, NoFootSinksIntoTheFloorAndEveryLoopCloses) {
  const Skeleton skeleton = cast::CastBook::Instance().MakeSkeleton();
  // With no moves the loops below would pass without checking anything.
  ASSERT_FALSE(cast::CastBook::Instance().moves.empty());
  std::vector<Mat4> matrices;
  for (const cast::Move& move : cast::CastBook::Instance().moves) {
    const AnimationClipPtr clip = DancerClip(move.name);
    for (const AnimationClip::Key& key : clip->keys) {
      skeleton.Solve(key.pose, matrices);
      for (const int foot : {skeleton.IndexOf("footR"), skeleton.IndexOf("footL")}) {
        // The pivot is the ankle in the rest pose, and the solved matrix carries it to where the
        // pose puts it. An ankle resting at 0.1 may go down to 0.095 and no further.
        const Vec3 ankle = skeleton.joints[foot].pivot;
        ASSERT_GT((matrices[foot] * Vec4{ankle, 1}).y, ankle.y - 0.005f) << move.name << " at " << key.time;
      }
    }
    for (std::size_t joint = 0; joint < skeleton.joints.size(); ++joint) {
      // A quaternion and its negative stand for the same rotation, so the dot product may be 1 or
      // -1 when the first and last key agree. Hence the absolute value below.
      const float likeness = glm::dot(clip->keys.front().pose[joint].rotation, clip->keys.back().pose[joint].rotation);
      EXPECT_NEAR(std::abs(likeness), 1, 1e-4f) << move.name;
    }
  }
}

TEST_F(Dancing, ADancerGoesRoundHerMedleyAndAnswersEveryTrigger) {
  Animator* animator = dancer->Get<Animator>();
  animator->SetController(DancerController("groove"));
  animator->SetTrigger(DancerTrigger::kDance);
  std::set<std::string, std::less<>> seen;
  // Samples the state once a second. The minute must be long enough for the whole medley to come
  // round, and a dance that fits between two samples would be missed.
  for (int second = 0; second < 60; ++second) {
    Pass(1);
    seen.emplace(animator->StateName());
  }
  EXPECT_EQ(seen.size(), cast::Named(cast::CastBook::Instance().medleys, "groove")->dances.size());

  for (const auto& [trigger, state] :
       {std::pair{"isTalking", "talk"}, {"isWin", "win"}, {"isLose", "lose"}, {"isReset", "idle"}}) {
    // Each trigger is sent from the state that the last one led to, so no return to idle is needed
    // in between.
    animator->SetTrigger(trigger);
    Frames();
    EXPECT_EQ(animator->StateName(), state);
  }
}

TEST_F(Dancing, TheFaceBlinksBrieflyAndFollowsTheMove) {
  const MeshRenderer* face = dancer->GetInChildren<CharacterFace>()->renderer;
  const MeshPtr resting = face->mesh;
  int framesShut = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Frames();
    // Any mesh other than the resting one counts as shut, and the comparison adds 0 or 1.
    framesShut += face->mesh != resting;
  }
  // Between 4 and 19 of the 300 frames may be shut: the lower bound proves that she blinks, the
  // upper one that it is brief.
  EXPECT_GT(framesShut, 3);
  EXPECT_LT(framesShut, 20);

  dancer->Get<Animator>()->SetTrigger(DancerTrigger::kLose);
  Pass(0.5);
  EXPECT_NE(face->mesh, resting);
}

}  // namespace
}  // namespace qv
