/*
 * Runs the offer to revive: OnSetUp fixes the price and starts the clock, Update counts it down,
 * and the offer ends either in OnClickRevive, which takes the gems and rolls the song back, or in
 * GiveUp, which stops the song and opens the result. The price is read once into gemRevive_, so
 * the label, the button and the charge agree.
 */
#include "game/match/pause/UIRevive.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/Spending.h"
#include "game/framework/screens/MatchParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/UIGameplay.h"
#include "game/match/streaks/StreakManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/theme/Buttons.h"

namespace qv {
namespace {

void EnablePauseButtons(bool isEnable) {
  if (UIGameplay* hud = UIGameplay::Visible()) hud->EnbableButtonPause(isEnable);
}

}  // namespace

void UIRevive::OnSetUp(const UIParamRef& param) {
  countdown = timer;
  EnablePauseButtons(false);
  gemRevive_ = param.OrDefault<UIReviveParam>()->gemRevive;
  btnRevive->interactable = CurrentSave().Gem >= gemRevive_;
  SetPays(*btnRevive, gemRevive_ > 0);
  txtGemRevive->SetText(std::to_string(gemRevive_));
  goGemRevive->SetActive(gemRevive_ != 0);
  goFreeRevive->SetActive(gemRevive_ == 0);
}

void UIRevive::Update() {
  // Clamped at 0 because a tap on the dial can take the clock below it, as in 0.4 - 1 = -0.6, and
  // because the test for the end below compares with exactly 0.
  countdown = std::max(0.f, countdown - Time::Delta());
  txtCountdown->SetText(std::to_string(RoundToInt(countdown)));
  imgProgress->SetFillAmount(countdown / timer);
  if (countdown == 0) GiveUp();
}

void UIRevive::GiveUp() {
  const GameController& match = *GameController::Instance();
  // The song's end would open a result of its own.
  match.songManager->StopSong(/*dontInvokeEvent=*/true);
  Hide();
  Manager()->ShowUI(UIIndex::UIResult, UIResultParam{.stage = match.Stats().currentStage,
                                                     .songType = SongType::Normal,
                                                     .color = match.streakManager->darkColor,
                                                     .score = Tessaline::RoundScore(match.Stats().score)});
}

void UIRevive::OnClickRevive() {
  EnablePauseButtons(true);
  Hide();
  // A free revive is not noted as spending.
  if (gemRevive_ > 0) NoteSpending("gems");
  CurrentSave().Gem -= gemRevive_;
  GameSaveManager::Save();
  GameController::Instance()->songManager->RollbackNote();
}

}  // namespace qv
