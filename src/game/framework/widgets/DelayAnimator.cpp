/*
 * Hides the listed nodes on enabling and shows each once countdown exceeds its delay; no method
 * here resets countdown, hence the single stagger.
 */
#include "game/framework/widgets/DelayAnimator.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

void DelayAnimator::OnEnable() {
  for (const DelayAnimatorData& data : lsDelayAnimatorDatas) data.goAnimator->SetActive(false);
}

void DelayAnimator::Update() {
  countdown += Time::Delta();
  for (const DelayAnimatorData& data : lsDelayAnimatorDatas) {
    if (data.delayTime < countdown) data.goAnimator->SetActive(true);
  }
}

}  // namespace qv
