/*
 * Fills the one-button notice from its parameter and runs the caller's callback on confirmation.
 */
#include "game/menu/dialogs/UIConfirm.h"

#include "engine/ui/Label.h"
#include "game/framework/screens/CommonParams.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIConfirm::OnSetUp(const UIParamRef& param) {
  PlaySound(SoundIndex::PopupOpen);
  const auto record = param.OrDefault<UIConfirmParam>();
  txtContent->SetText(record->strContent);
  txtConfirm->SetText(record->strConfirm);
  callback = record->confirmCallback;
}

void UIConfirm::OnConfirmClicked() {
  // Runs before the dialog releases itself; the corner button skips it.
  callback();
  OnCloseClick();
}

}  // namespace qv
