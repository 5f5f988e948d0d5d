/*
 * Waits for the timer, then plays whichever animation the fields name at that moment.
 */
#include "game/cast/cardart/ResultSkeletonAnimation.h"

#include "engine/skeletal/SkeletonGraphic.h"

namespace qv {

void ResultSkeletonAnimation::Start() {
  CallAfter(timer, {this, [this] { skeletonAnimation->SetAnimation(0, animName, isLoop); }}, TimeBase::Real);
}

}  // namespace qv
