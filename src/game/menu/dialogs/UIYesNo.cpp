/*
 * Fills a question and its two answers from the parameter, then runs the callback of the chosen
 * answer.
 */
#include "game/menu/dialogs/UIYesNo.h"

#include "engine/ui/Label.h"
#include "game/framework/screens/CommonParams.h"

namespace qv {

void UIYesNo::OnSetUp(const UIParamRef& param) {
  const auto record = param.OrDefault<UIYesNoParam>();
  txtContent->SetText(record->strContent);
  txtYes->SetText(record->strYes);
  txtNo->SetText(record->strNo);
  yesCallback = record->yesCallback;
  noCallback = record->noCallback;
}

void UIYesNo::OnYesClicked() {
  // Runs before the close, while the dialog is still up, as in OnNoClicked.
  yesCallback();
  OnCloseClick();
}

void UIYesNo::OnNoClicked() {
  noCallback();
  OnCloseClick();
}

}  // namespace qv
