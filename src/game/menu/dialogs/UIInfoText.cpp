/*
 * Shows the content of the parameter, or of a default one, in the label.
 */
#include "game/menu/dialogs/UIInfoText.h"

#include "engine/ui/Label.h"
#include "game/framework/screens/CommonParams.h"

namespace qv {

void UIInfoText::OnSetUp(const UIParamRef& param) { txtInfo->SetText(param.OrDefault<UIInfoTextParam>()->content); }

}  // namespace qv
