/*
 * Switches a tab's look through animator triggers and shows its lock if it has one.
 */
#include "game/menu/bar/TabMenuItem.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"

namespace qv {

void TabMenuItem::OnSetupTabMenu(bool isSelected) {
  // Clears the opposite trigger first, so one still pending can't undo the new state.
  animator->ResetTrigger(isSelected ? "isHide" : "isShow");
  animator->SetTrigger(isSelected ? "isShow" : "isHide");
}

void TabMenuItem::EnableLock(bool isLocked) {
  if (goLock) goLock->SetActive(isLocked);
}

}  // namespace qv
