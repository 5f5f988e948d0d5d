/*
 * Runs the timed reveal of a card's art as a routine: the turn-over, the number after 0.5 s, and
 * the rest animation 0.1 s later. Starting over and skipping both stop the running routine first,
 * since it would otherwise still switch the animation later.
 */
#include "game/cast/cardart/PlayAnimationSkeleton.h"

#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr const char* kTurnOver = "4_Show";
constexpr const char* kRest = "5_Idle";
constexpr double kSecondsToNumber = 0.5;
constexpr double kSecondsFromNumberToRest = 0.1;

}  // namespace

void PlayAnimationSkeleton::OnSetup(bool /*isPlayExplode*/) {
  StopAllRoutines();
  StartRoutine(PlayAnim());
}

void PlayAnimationSkeleton::SkipAnimationCard() {
  StopAllRoutines();
  Play(kRest);
}

Routine PlayAnimationSkeleton::PlayAnim() {
  if (isCard) PlaySound(SoundIndex::GachaRotating);
  Play(kTurnOver);
  co_await Seconds(kSecondsToNumber);
  if (txtNumber) txtNumber->SetActive(true);
  co_await Seconds(kSecondsFromNumberToRest);
  Play(kRest);
}

void PlayAnimationSkeleton::Play(const char* animation) {
  // Looked up at each play, so nothing has to set it beforehand.
  skeletonAnimation = GetNode()->Get<SkeletonGraphic>();
  skeletonAnimation->SetAnimation(0, animation, false);
}

}  // namespace qv
