/*
 * Takes a match from its set-up to a running song, then handles pausing and a lost connection.
 * OnSetUp splits on isPVP, and each branch either plays an intro cutscene or shows the play at
 * once; a lesson or a guide may open in place of the countdown. CountdownStartGame brings back the
 * pause buttons that OnSetUp hid and, in a battle, may start the connection watchdog. The handle
 * of the cutscene's routine is kept so that a skip can stop it and go on by the same route.
 * Fast-forwarding changes the time scale and the volume, so whatever ends a cutscene has to
 * restore both.
 */
#include "game/match/hud/UIGameplay.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "game/data/GameManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCardGraphic.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/MatchParams.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/match/conductor/Counting.h"
#include "game/match/conductor/GameController.h"
#include "game/match/cutscenes/GetPlayerToTimeline.h"
#include "game/match/hud/Banners.h"
#include "game/match/hud/Countdown.h"
#include "game/match/hud/MedalBar.h"
#include "game/match/hud/Panels.h"
#include "game/match/streaks/StreakManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/services/analytics/AnalyticNames.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

constexpr float kIntroDelay = 0.5f;
constexpr float kSettleSeconds = 1;
constexpr float kFastForwardScale = 5;
constexpr Vec2 kTopBarWithoutDeck{0, -425};

GameController& Match() { return *GameController::Instance(); }

void LogIntro() { LogPlayerEvent(AnalyticNameEvent::cutscene_start, {{AnalyticNameParameter::mode, Match().Mode()}}); }

void LogCutsceneControl(const char* event) {
  LogPlayerEvent(event, {{AnalyticNameParameter::mode, Match().Mode()},
                         {AnalyticNameParameter::type, Match().isStartGame ? "Opening" : "Ending"}});
}

/// Waits that long, or until the connection is back.
Routine WhileOffline(float seconds) {
  // Checks once a frame and doesn't say which of the two ended the wait, so callers ask
  // HasInternet() again afterwards.
  for (float waited = 0; waited < seconds && !UIGameplay::HasInternet(); waited += Time::Delta()) co_await NextFrame();
}

}  // namespace

UIGameplay* UIGameplay::Visible() {
  const UIIngameManager* screens = UIIngameManager::Find();
  return screens ? screens->FindUIVisible<UIGameplay>(UIIndex::UIGameplay) : nullptr;
}

void UIGameplay::OnEnable() {
  goNotifyAchievement->SetActive(false);
  // The view places the bar at -22, so a player without an unlocked card sees it 403 units lower.
  if (CurrentSave().numberCardUnlock == 0) rectTopBar->Rect().SetAnchoredPosition(kTopBarWithoutDeck);
}

void UIGameplay::OnFocus(bool hasFocus) {
  // The pause button doubles as the sign that the song can be paused: it is off from OnSetUp until
  // the countdown is over, and CountdownStartGame leaves it off in a tutorial.
  if (hasFocus || !btnPause->GetNode()->IsActiveInHierarchy()) return;
  // The settings hold the song already, and it must not be resumed from under them.
  if (Manager()->FindUIVisible(UIIndex::UISettingIngame)) return;
  // A pause that is counting down would resume the song with nobody there.
  if (!isPVP) Manager()->HideUI(Manager()->FindUIVisible(UIIndex::UIPause));
  OnPauseClicked();
}

void UIGameplay::OnSetUp(const UIParamRef&) {
  GameSave& save = CurrentSave();
  GameManager::Instance()->gameUlti->EnableRenderCharacter(false);
  EnbableButtonPause(false);
  for (int type = 0; type < Count(lsVFXSpecialSeasonals); ++type) {
    // The position in the list is the season's type: with typeQuest 2 only the third effect shows,
    // and a value outside the list hides them all.
    lsVFXSpecialSeasonals[type]->SetActive(type == save.typeQuest);
  }
  save.isShowTutorialNewSeasonal = true;
  ResetCountCombo();
  UpdateStage("Intro stage");
  for (MedalBar* score : {soloScore.Get(), teamA->score.Get(), teamB->score.Get()}) {
    score->OnSetUp(Match().streakManager->configStreakData);
  }

  // Has to be set before either set-up below, because the countdown, the intro and the score
  // updates all choose their path by it.
  isPVP = Match().isPVP;
  goPVE->SetActive(!isPVP);
  goPVP->SetActive(isPVP);
  if (isPVP) {
    SetUpBattle();
  } else {
    SetUpSolo();
  }
  Match().SetSpeedAnimators(1);
}

void UIGameplay::SetUpBattle() {
  const GameSave& save = CurrentSave();
  TrackEarlyBattle("start");
  CountBattlePlay();

  // Drawn before the panels are filled, since team B's panel reads it two lines further down.
  Match().idAvatarTeamB = ConfigCardGraphic::Instance()->GetRandomCard();
  teamA->SetPlayer(save.name, save.idAvatar);
  teamB->SetPlayer(Match().nameTeamB, Match().idAvatarTeamB);

  if (GameController::HasCutscenes()) {
    cutsceneCoroutine = StartRoutine(ShowCutscenePVP());
  } else {
    ShowPlayAtOnce();
    StartPVPGame();
  }
}

// The order of the cases matters. The chart editor gets the play with no countdown from here, and
// a tutorial opens its own screen, the lesson for a first play and the guide for later ones. Only
// the remaining songs reach the cutscene or the countdown.
void UIGameplay::SetUpSolo() {
  if (Match().isChartEditor) {
    ShowPlayAtOnce();
  } else if (Match().songManager->isTutorial) {
    ShowPlayAtOnce();
    Manager()->ShowUI(CurrentSave().countPlayGame == 0 ? UIIndex::UITutorialGameplay : UIIndex::UIGuide);
  } else if (GameController::HasCutscenes()) {
    cutsceneCoroutine = StartRoutine(ShowCutscenePVE());
  } else {
    ShowPlayAtOnce();
    ShowTapToStartPVE();
  }
}

void UIGameplay::ShowPlayAtOnce() {
  Match().backgroundCutscene->SetActive(false);
  EnableUIGameplay(true);
  EnableCutscene(false);
}

void UIGameplay::EnbableButtonPause(bool isEnable) {
  for (Button* button : {btnPause.Get(), btnPausePVE.Get(), btnSetting.Get()}) button->SetActive(isEnable);
}

void UIGameplay::EnableUIGameplay(bool isEnable) {
  goGameplay->SetActive(isEnable);
  if (isEnable) Audio::SetVolume(1);
}

void UIGameplay::EnableCutscene(bool isEnable) {
  // A player's first game has to be watched in full. The three controls are set even when the
  // layer is being hidden, which clears what a fast-forward left behind: Skip hidden and the x5
  // mark showing.
  const bool canHurry = CurrentSave().countPlayGame > 0;
  goVfxSkip->SetActive(false);
  goBtnSkip->SetActive(canHurry);
  goBtnFastForward->SetActive(canHurry);
  goCutscene->SetActive(isEnable);
}

// Splits the timeline in two. With a duration of 8 s and the shadow and skill at 6 s, the controls
// go away after 6 s and the play appears after the other 2. A skip is therefore no longer possible
// in the closing part.
Routine UIGameplay::PlayIntro(Ref<Node> cutscene) {
  co_await Seconds(kIntroDelay);
  cutscene->SetActive(true);
  EnableUIGameplay(false);
  EnableCutscene(true);

  const GetPlayerToTimeline& timeline = *cutscene->Get<GetPlayerToTimeline>();
  const double closingSeconds = timeline.Duration() - timeline.GetTimeShowShadowAndSkill();
  co_await Seconds(timeline.GetTimeShowShadowAndSkill());
  EnableCutscene(false);
  // A battle logs here and a solo match after PlayIntro returns, so each logs its intro once.
  if (isPVP) LogIntro();
  co_await Seconds(closingSeconds);

  cutscene->SetActive(false);
  EnableUIGameplay(true);
  // Ends a fast-forward; the volume came back with EnableUIGameplay(true) just above.
  Time::SetScale(1);
}

Routine UIGameplay::ShowCutscenePVP() {
  co_await PlayIntro(Match().timeLineCutSceneGO_StartGame_PvP);
  if (Match().songManager->isTutorial) {
    Manager()->ShowUI(UIIndex::UITutorialGameplay);
  } else {
    StartPVPGame();
  }
}

Routine UIGameplay::ShowCutscenePVE() {
  co_await PlayIntro(Match().timeLineCutSceneGO_StartGame_PvE);
  LogIntro();
  ShowTapToStartPVE();
}

// Due when some guide is meant for exactly this play count and indexGuide hasn't passed the end of
// the list. With guides for counts 0, 3 and 6, a player at count 3 with indexGuide 1 gets one, but
// with indexGuide 3 gets none.
bool UIGameplay::ShowGuideIfDue() {
  const GameSave& save = CurrentSave();
  const std::vector<NewGuideData>& guides = RemoteConfigManager::configNewGuideData.guideDatas;
  const bool isDue =
      save.indexGuide < Count(guides) && FindBy(guides, &NewGuideData::gameplayCount, save.countPlayGame);
  if (isDue) Manager()->ShowUI(UIIndex::UIGuide);
  return isDue;
}

void UIGameplay::StartPVPGame() {
  if (!ShowGuideIfDue()) StartRoutine(CountdownStartGame());
}

void UIGameplay::ShowTapToStartPVE() {
  if (ShowGuideIfDue()) return;
  StartRoutine(CountdownStartGame());
  // Counted only when the countdown starts from here, unlike a battle, which SetUpBattle counts
  // before its intro.
  CountSoloPlay();
}

// The steps are ordered: the stage's statistics are reset once the count reaches "go", the buttons
// return with the start animation, and isStartGame is set on the song manager only after the
// settling second.
Routine UIGameplay::CountdownStartGame() {
  Match().songManager->PlaySong(true, false);
  co_await countdown->CountToGo();
  Match().Stats().ResetStageGame();
  co_await Seconds(Countdown::kGoSeconds);

  Match().ShowAnimStartSong();
  if (!Match().songManager->isTutorial) EnbableButtonPause(true);
  co_await Seconds(kSettleSeconds);

  Match().songManager->isStartGame = true;
  // The watchdog spares a player's first game, and isn't started if the match has left its opening
  // by now.
  if (isPVP && CurrentSave().countPlayGame > 0 && Match().isStartGame) StartChecking();
}

void UIGameplay::OnSkipClick() {
  Time::SetScale(1);
  Audio::SetVolume(1);
  // Stopped before the play is shown; otherwise PlayIntro would run on and lead to a second
  // countdown.
  cutsceneCoroutine.Stop();
  Match().DisableAllCutscene();
  if (Match().isStartGame) {
    ShowPlayAtOnce();
    isPVP ? StartPVPGame() : ShowTapToStartPVE();
    // The stopped routine can't reach its own call any more, so the intro is logged here instead.
    LogIntro();
  } else {
    Match().SkipCutsceneResult();
  }
  LogCutsceneControl(AnalyticNameEvent::cutscene_skip);
}

void UIGameplay::OnFastForwardCutscene() {
  Time::SetScale(kFastForwardScale);
  Audio::SetVolume(0);
  goBtnSkip->SetActive(false);
  goVfxSkip->SetActive(true);
  LogCutsceneControl(AnalyticNameEvent::cutscene_fastforward);
}

void UIGameplay::OnPauseClicked() {
  // Only a solo song stops; a battle goes on behind the popup.
  if (!isPVP) Match().songManager->PauseSong();
  stageBanner->Hide();
  Manager()->ShowUI(UIIndex::UIPause);
}

void UIGameplay::OnSettingIngameClicked() {
  Match().songManager->PauseSong();
  stageBanner->Hide();
  Manager()->ShowUI(UIIndex::UISettingIngame, UISettingIngameParam{.isIngame = true});
}

bool UIGameplay::IsSongHeld() const {
  return Manager()->FindUIVisible(UIIndex::UIPause) || Manager()->FindUIVisible(UIIndex::UISettingIngame);
}

void UIGameplay::StartChecking() {
  // Keeps a repeated call from leaving two watchdogs running.
  StopChecking();
  checkRoutine = StartRoutine(CheckInternetRoutine());
}

bool UIGameplay::HasInternet() { return GameUlti::CheckInternetOnly(); }

void UIGameplay::EnableNoInternet(bool isEnable) {
  goBGNoInternet->SetActive(isEnable);
  goNoInternet->SetActive(isEnable);
  // The notice takes the place of the opponent's score in team B's panel.
  teamB->score->SetActive(!isEnable);
}

// With both delays at 5, a drop of 3 s shows nothing, one of 7 s shows the notice and takes it
// away again, and the popup comes after 10 s offline.
Routine UIGameplay::CheckInternetRoutine() {
  for (;;) {
    co_await Until([] { return !HasInternet(); });
    co_await WhileOffline(firstDelay);
    if (HasInternet()) continue;

    EnableNoInternet(true);
    co_await WhileOffline(secondDelay);
    if (HasInternet()) {
      EnableNoInternet(false);
    } else if (!Match().isDisconnected) {
      Manager()->ShowUI(UIIndex::UINoInternet, UINoInternetParam{.isSearching = false, .isForceQuit = true});
      Match().songManager->PauseSong();
    }
  }
}

}  // namespace qv
