/*
 * Runs the pause popup, which shows one of three panels: the choices, the question before leaving,
 * or the resume countdown. OnSetUp blocks touches on the play and opens the first. In a solo match
 * the song resumes only after the countdown, while a battle, which was never paused, just closes
 * the popup.
 */
#include "game/match/pause/UIPause.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

using Name = AnalyticNameParameter;

constexpr const char* kLeavingSolo = "The song ends here with your score so far.";
constexpr const char* kLeavingBattle = "The song ends here with your score so far.<br>A battle that you leave is lost.";

constexpr float kStepPunch = 0.4f;
constexpr float kStepPunchSeconds = 0.35f;

// Keeps the match's flag and the touch event opposite: blocking sets isShowPausePopup to true and
// sends CAN_TOUCH with false.
void BlockPlay(bool isBlocked) {
  GameController::Instance()->isShowPausePopup = isBlocked;
  Notify(ObserverNameEvent::CAN_TOUCH, !isBlocked);
}

// A solo score loses its fraction, so 1234.7 is logged as 1234. A battle logs both rounded scores
// as one text, such as "1200:950", and adds the opponent's deck.
void LogQuit(const GameController& match) {
  const Tessaline::StatsSystem& stats = match.Stats();
  Parameters parameters{{Name::song_id, match.songManager->Chart().songID}, {Name::talent, GameUlti::GetTalentScore()}};
  if (!match.isPVP) {
    parameters.emplace_back(Name::score, static_cast<int>(stats.score));
    return LogPlayerEvent(AnalyticNameEvent::pve_quit, parameters);
  }
  Log::Info("pvp quit: {} {}", stats.score, stats.scoreBot);
  parameters.emplace_back(
      Name::score, fmt::format("{}:{}", Tessaline::RoundScore(stats.score), Tessaline::RoundScore(stats.scoreBot)));
  parameters.emplace_back(Name::bot_details, Join(match.lsDeckTeamB, ":"));
  LogPlayerEvent(AnalyticNameEvent::pvp_quit, parameters);
}

}  // namespace

void UIPause::OnSetUp(const UIParamRef&) {
  BlockPlay(true);
  txtLeaving->SetText(GameController::Instance()->isPVP ? kLeavingBattle : kLeavingSolo);
  ShowPanel(goPause);
  ShowOptions();
}

// Exactly the given panel stays on, so callers needn't know which was open.
void UIPause::ShowPanel(const Node* shown) {
  for (Node* panel : {goPause, goYouSure, goResume}) panel->SetActive(panel == shown);
}

void UIPause::OnResumeClicked() {
  GameController& match = *GameController::Instance();
  BlockPlay(false);
  if (match.isPVP) return Hide();
  StartRoutine(CountDownCoroutine());
  match.songManager->RollbackNote();
}

// With the defaults it shows 3, 2, 1 and "Go!" for a second each, so the song resumes after 4 s.
Routine UIPause::CountDownCoroutine() {
  ShowPanel(goResume);
  for (int left = seconds; left > 0; --left) co_await ShowStep(std::to_string(left));
  if (enabledLastWord) co_await ShowStep(lastWord);

  GameController& match = *GameController::Instance();
  match.songManager->ResumeSong();
  match.SetSpeedAnimators(1);
  BlockPlay(false);
  Hide();
}

// Takes the text by value, so the routine owns it however long it is suspended.
Routine UIPause::ShowStep(std::string text) {
  txtCountdown->SetText(std::move(text));
  PunchScale(txtCountdown->GetNode(), kStepPunch, kStepPunchSeconds);
  co_await Seconds(1);
}

void UIPause::OnOKClicked() {
  GameController& match = *GameController::Instance();
  // Set before StopSong, which is told to invoke its event, so that what reacts to the end can see
  // that the player left.
  match.forceQuitGame = true;
  match.songManager->StopSong(/*dontInvokeEvent=*/false);
  if (match.isPVP) match.performanceTracker.SetAbandoned();
  LogQuit(match);
  match.isShowPausePopup = false;
  Hide();
}

}  // namespace qv
