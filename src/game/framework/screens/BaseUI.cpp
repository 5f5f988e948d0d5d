#include "game/framework/screens/BaseUI.h"

#include "engine/scene/Node.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {

void BaseUI::ShowUI(const UIParamRef& param, const Action& callback) {
  SetActive(true);
  GetNode()->SetAsLastSibling();
  OnSetUp(param);
  OnShow();
  callback();
}

void BaseUI::HideUI(const Action& callback) {
  OnHide();
  SetActive(false);
  callback();
}

ScreenManager* BaseUI::Manager() const {
  ScreenManager* manager = GetNode()->GetInParent<ScreenManager>();
  return manager ? manager : Screens();
}

void BaseUI::Hide() { Manager()->HideUI(this); }
void BaseUI::Release() { Manager()->ReleaseUI(this); }

}  // namespace qv
