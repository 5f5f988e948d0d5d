/*
 * Reports a song download that failed: logs the timeout with song and mode, gives advice to suit
 * the mode, and returns to the main menu on closing.
 */
#include "game/menu/dialogs/UIErrorDownloadContent.h"

#include "engine/ui/Label.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

/// The mode that the battle song screen reports.
constexpr std::string_view kBattleMode = "PVP";

}  // namespace

void UIErrorDownloadContent::OnSetUp(const UIParamRef& param) {
  PlaySound(SoundIndex::PopupOpen);
  const auto record = param.OrDefault<UIErrorDownloadContentParam>();
  LogPlayerEvent(AnalyticNameEvent::timeout,
                 {{AnalyticNameParameter::song_id, record->idSong}, {AnalyticNameParameter::mode, record->mode}});
  // "PVP" gets the battle advice; any other mode is told it can pick another song.
  txtAdvice->SetText(record->mode == kBattleMode ? "Check your connection, then try the battle again."
                                                 : "Check your connection, or pick another song for now.");
}

void UIErrorDownloadContent::OnCloseClick() {
  // Hides the other screens first, so the main menu doesn't open on top of them.
  Manager()->HideAllUI();
  Manager()->ShowUI(UIIndex::UIMainMenu);
}

}  // namespace qv
