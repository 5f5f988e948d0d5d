#include "game/menu/dialogs/UIErrorDownloadContent.h"

#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIErrorDownloadContent::OnSetUp(const UIParamRef& /*param*/) { PlaySound(SoundIndex::PopupOpen); }

void UIErrorDownloadContent::OnCloseClick() {
  Manager()->HideAllUI();
  Manager()->ShowUI(UIIndex::UIMainMenu);
}

}  // namespace qv
