#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Singleton.h"

namespace qv {

class CountdownManager;
class GameSave;
class GameUlti;

/// The application root. It holds the save, and carries the clock and the game-wide utilities on its node.
class GameManager : public SingletonMono<GameManager> {
 public:
  void Awake() override;
  void Update() override;

  /// Keeps the root across scene loads, starts the clock, loads the save and applies the built-in remote values.
  void Init();

  Ref<CountdownManager> countdownManager;
  Ref<GameUlti> gameUlti;
  bool initDone = false;
  /// The start-up loading screen lies over every scene until the game is ready.
  bool isLoadingScreenShown = false;
  /// Null until `Init`; from then on it is `CurrentSave()`.
  GameSave* gameSave = nullptr;

 private:
  void OnSaveLoaded();
};

}  // namespace qv
