/*
 * Each enabling drops the routine still waiting and starts a new one, which ends by releasing or
 * deactivating the node.
 */
#include "game/framework/widgets/AutoDisableObject.h"

#include "game/framework/pools/PoolManager.h"

namespace qv {

void AutoDisableObject::OnEnable() {
  StopAllRoutines();
  StartRoutine(DisableObject());
}

Routine AutoDisableObject::DisableObject() {
  co_await Seconds(timer);
  if (isPool) {
    PoolManager::Instance()->ReleaseObject(GetNode());
  } else {
    SetActive(false);
  }
}

}  // namespace qv
