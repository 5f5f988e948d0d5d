#include "game/framework/screens/UIManager.h"

namespace qv {

void UIManager::Start() {
  // A manager that was made on demand may be showing a screen already.
  if (lsShow.empty()) Init();
  isInited = true;
  onInited.Invoke();
}

void UIManager::OnCreated(BaseUI& ui) { ui.GetNode()->Rect().SetAnchoredPosition({0, 0}); }

}  // namespace qv
