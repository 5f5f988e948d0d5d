#include <utility>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/data/Pieces.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/match/conductor/GameController.h"
#include "game/match/conductor/Outcome.h"
#include "game/match/cutscenes/GetPlayerToTimeline.h"
#include "game/match/hud/UIGameplay.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/services/analytics/AnalyticNames.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

/// How long a skipped cutscene's last moment stays.
constexpr float kLastMomentSeconds = 0.2f;

void SkipToEnd(Node* cutscene) {
  cutscene->Get<GetPlayerToTimeline>()->JumpToEnd();
  CallAfter(kLastMomentSeconds, {cutscene, [cutscene] { cutscene->SetActive(false); }});
}

}  // namespace

void GameController::ShowResultUI() {
  if (!UIGameplay::Visible() || !std::exchange(isStartGame, false)) return;
  // A match ended early, as by a tester's key, takes its song with it, and the stages and events that its notes bring.
  if (songManager->songHasStarted) songManager->StopSong(/*dontInvokeEvent=*/true);
  UIGameplay& hud = *UIGameplay::Visible();
  hud.StopChecking();
  hud.EnbableButtonPause(false);
  Log::Info("{}", hud.GetIndexRank());
  if (BaseUI* pause = UIIngameManager::Instance()->FindUIVisible(UIIndex::UIPause)) pause->Hide();

  double delay = 0;
  if (HasCutscenes()) {
    LogPlayerEvent(AnalyticNameEvent::cutscene_end, {{AnalyticNameParameter::mode, Mode()}});
    if (Node* cutscene = EndingCutscene()) {
      cutscene->SetActive(true);
      delay = cutscene->Get<GetPlayerToTimeline>()->Duration();
    }
    hud.EnableUIGameplay(false);
    hud.EnableCutscene(true);
  }
  cutsceneCoroutine = StartRoutine(OpenResult(delay));
}

Node* GameController::EndingCutscene() const {
  using Tessaline::RoundScore;
  const UIGameplay& hud = *UIGameplay::Visible();
  switch (isPVP ? BattleEnding(RoundScore(Stats().score), RoundScore(Stats().scoreBot), hud.GetIndexRankPVP(),
                               forceQuitGame)
                : SoloEnding(hud.GetIndexRank())) {
    case Ending::Lose:
      return timeLineCutSceneGO_Lose;
    case Ending::Win:
      return timeLineCutSceneGO_Win;
    case Ending::TopWin:
      return timeLineCutsceneGO_Win_S_Plus;
    default:
      return nullptr;
  }
}

Routine GameController::OpenResult(double delay) {
  co_await Seconds(delay);
  Time::SetScale(1);
  EnableCharactersAnimatorGameplay(false);
  EnableVFXGameplay(false);
  UIGameplay& hud = *UIGameplay::Visible();
  hud.EnableUIGameplay(true);
  hud.EnableCutscene(false);

  UIIngameManager& screens = *UIIngameManager::Instance();
  if (isPVP) {
    screens.ShowUI(UIIndex::UIPVPResult, BattleRecord(*this, hud));
  } else {
    const bool isPastTutorial = CurrentSave().countPlayGame > ConfigDefault::Instance()->numberPVETutorial;
    screens.ShowUI(isPastTutorial ? UIIndex::UIPVEResult : UIIndex::UIResult, SoloRecord(*this, hud));
  }
  screens.HideUI(UIIndex::UIGameplay);
  Log::Info("show result 2: {}", Stats().currentStage);
}

void GameController::SkipCutsceneResult() {
  cutsceneCoroutine.Stop();
  cutsceneCoroutine = StartRoutine(OpenResult(0));
  backgroundCutscene->SetActive(true);
}

void GameController::DisableAllCutscene() {
  if (isStartGame) {
    SkipToEnd(isPVP ? timeLineCutSceneGO_StartGame_PvP : timeLineCutSceneGO_StartGame_PvE);
    SetPositionSkipCutscene();
    return;
  }
  for (Node* ending : {timeLineCutSceneGO_Lose, timeLineCutSceneGO_Win, timeLineCutsceneGO_Win_S_Plus}) {
    if (ending->IsActive()) SkipToEnd(ending);
  }
}

void GameController::SpawnStage() {
  const int index = IntOf(Piece(CurrentSave().arenaID, ' ', 1)) - 1;
  DestroyStage();
  stageClone = Node::Create("Hall", parentCutscene, stageList[HasIndex(stageList, index) ? index : 0]);
}

void GameController::DestroyStage() {
  if (stageClone) stageClone->Destroy();
}

}  // namespace qv
