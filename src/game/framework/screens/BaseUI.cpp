/*
 * Runs a screen's showing, hiding and covering. The list of visible screens belongs to a
 * ScreenManager, so Hide and Release go through it, and it calls back into HideUI.
 */
#include "game/framework/screens/BaseUI.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/Stacking.h"

namespace qv {
namespace {

/// Out of sight, or back in it with the alpha that it had; it runs on meanwhile.
void Conceal(Node& node, bool isConcealed, float& shownAlpha) {
  CanvasGroup& group = *node.GetOrAdd<CanvasGroup>();
  if (isConcealed)
    shownAlpha = std::exchange(group.alpha, 0.0f);
  else
    group.alpha = shownAlpha;
}

}  // namespace

void BaseUI::ShowUI(const UIParamRef& param, const Action& callback) {
  SetActive(true);
  GetNode()->SetAsLastSibling();
  // The node is already active and on top here, so set-up may itself hide or release the screen.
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

void BaseUI::SetCovered(bool isCovered) {
  // Covering twice would save the alpha 0 of the first covering as shownAlpha, and uncovering
  // could not bring the screen back.
  if (isCovered == isCovered_) return;
  isCovered_ = isCovered;
  if (isPopup_) return Conceal(*GetNode(), isCovered, shownAlpha_);
  for (WayOut* way : GetNode()->GetAllInChildren<WayOut>(true)) Conceal(*way->GetNode(), isCovered, way->shownAlpha);
}

void BaseUI::Hide() { Manager()->HideUI(this); }
void BaseUI::Release() { Manager()->ReleaseUI(this); }

}  // namespace qv
