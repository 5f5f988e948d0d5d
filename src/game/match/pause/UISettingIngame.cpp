/*
 * Opens the play options and, when that happens during a match, ties them to the song: the saved
 * offset of the perfect bar is announced on opening, and the song is rolled back on closing.
 * OnSetUp stores isIngame, which OnCloseClicked relies on.
 */
#include "game/match/pause/UISettingIngame.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/MatchParams.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv {

void UISettingIngame::OnSetUp(const UIParamRef& param) {
  const GameSave& save = CurrentSave();
  isIngame = param.OrDefault<UISettingIngameParam>()->isIngame;
  if (isIngame) Notify(ObserverNameEvent::UPDATE_POSITION_PERFECT_BAR, save.deltaPerfectBar);
  Log::Error("setting: {} - {} - {}", FormatBool(save.VibrateOn), FormatBool(save.MusicOn), FormatBool(save.SoundOn));
  ShowOptions();
}

void UISettingIngame::OnCloseClicked() {
  Hide();
  // Opened from the menu, the options have no song to take up again.
  if (isIngame) GameController::Instance()->songManager->RollbackNote();
}

}  // namespace qv
