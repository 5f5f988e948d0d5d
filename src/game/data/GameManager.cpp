/*
 * Brings the game's root up in steps. `Awake` gathers the clock and the utilities, `Init` starts
 * the clock and the loading of the save, and `OnSaveLoaded` publishes the save and applies the
 * default remote values. `Init` uses the clock's node, so it must follow `Awake`.
 */
#include "game/data/GameManager.h"

#include "engine/scene/Scenes.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"

namespace qv {

void GameManager::Awake() {
  countdownManager = CountdownManager::Find();
  if (!countdownManager) countdownManager = GetNode()->Add<CountdownManager>();
  gameUlti = GetNode()->GetOrAdd<GameUlti>();
}

void GameManager::Update() {
  // The save is null until `OnSaveLoaded`, but frames can come before that.
  if (gameSave) gameSave->Update();
  GameSaveManager::Update();
}

void GameManager::Init() {
  for (Node* node : {GetNode(), countdownManager->GetNode(), Observer::Instance()->GetNode()}) {
    Scenes::KeepAcrossLoads(node);
  }
  countdownManager->InitTime();
  // Cleared before the load begins, because `OnSaveLoaded` sets it.
  initDone = false;
  // Only the clock picks the season; none is left over from an earlier run in this process.
  RemoteConfigManager::seasonalEventData.reset();
  GameSaveManager::Initialize({this, &GameManager::OnSaveLoaded});
}

void GameManager::OnSaveLoaded() {
  initDone = true;
  gameSave = &CurrentSave();
  RemoteConfigManager::SetupDefaultAfterTimeoutRemoteConfig();
}

}  // namespace qv
