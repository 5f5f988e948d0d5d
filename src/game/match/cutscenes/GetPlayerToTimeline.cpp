#include "game/match/cutscenes/GetPlayerToTimeline.h"

#include "game/match/conductor/GameController.h"

namespace qv {

void GetPlayerToTimeline::OnEnable() { GameController::Instance()->SpawnStage(); }

void GetPlayerToTimeline::OnDisable() {
  // The conductor goes first when the scene is left.
  GameController* match = GameController::Instance();
  if (!match) return;
  match->DestroyStage();
  match->backgroundCutscene->SetActive(false);
}

}  // namespace qv
