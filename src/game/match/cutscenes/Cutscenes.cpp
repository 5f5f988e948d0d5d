#include "game/match/cutscenes/Cutscenes.h"

#include "game/match/conductor/GameController.h"
#include "game/match/cutscenes/GetPlayerToTimeline.h"

namespace qv {

void BuildCutscenes(GameController& match) {
  const auto add = [&](const char* name) {
    Node* cutscene = match.parentCutscene->AddChild(name);
    cutscene->SetActive(false);
    cutscene->Add<GetPlayerToTimeline>();
    return cutscene;
  };
  match.timeLineCutSceneGO_StartGame_PvP = add("BattleIntro");
  match.timeLineCutSceneGO_StartGame_PvE = add("SoloIntro");
  match.timeLineCutSceneGO_Win = add("Win");
  match.timeLineCutsceneGO_Win_S_Plus = add("TopWin");
  match.timeLineCutSceneGO_Lose = add("Lose");
}

}  // namespace qv
