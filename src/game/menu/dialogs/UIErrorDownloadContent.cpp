#include "game/menu/dialogs/UIErrorDownloadContent.h"

#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIErrorDownloadContent::OnSetUp(const UIParamRef& param) {
  PlaySound(SoundIndex::PopupOpen);
  const auto record = param.OrDefault<UIErrorDownloadContentParam>();
  LogPlayerEvent(AnalyticNameEvent::timeout,
                 {{AnalyticNameParameter::song_id, record->idSong}, {AnalyticNameParameter::mode, record->mode}});
}

void UIErrorDownloadContent::OnCloseClick() {
  Manager()->HideAllUI();
  Manager()->ShowUI(UIIndex::UIMainMenu);
}

}  // namespace qv
