/*
 * Waits for two presses held at once, slides the bands out and then passes the match to the HUD's
 * countdown. `isStartGame` shuts out further presses while the bands leave.
 */
#include "game/tutorial/thumbs/UITapToStart.h"

#include "game/framework/SceneName.h"
#include "game/match/conductor/Counting.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/UIGameplay.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UITapToStart::OnSetUp(const UIParamRef&) {
  isStartGame = false;
  countBtnClick = 0;
  StartRoutine(PlayAnimationTap());
  GameController::Instance()->EnableTapToStars(true);
}

void UITapToStart::OnTapClickedDown(int index) {
  if (isStartGame) return;
  GameController::Instance()->OnTapToStartDown(index);
  // Releases lower the count, so two taps in a row give 1, 0, 1 and start nothing.
  if (++countBtnClick > 1) {
    isStartGame = true;
    SlideBandsOut(kBandsSeconds, 0);
    PlaySound(SoundIndex::TapToStart);
    // The delay equals the slide's length, so the countdown begins when the bands are out.
    CallAfter(kBandsSeconds, {this, &UITapToStart::StartPlayGame});
  }
  ShowThumb(index, true);
}

void UITapToStart::StartPlayGame() {
  if (UIGameplay* hud = UIGameplay::Visible()) hud->StartRoutine(hud->CountdownStartGame());
  GameController::Instance()->EnableTapToStart(false);
  CountSoloPlay();
  Hide();
}

void UITapToStart::OnBackClicked() { Scenes::Load(SceneName::kMenu); }

}  // namespace qv
