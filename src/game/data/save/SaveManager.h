#pragma once

#include <string>

#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/Singleton.h"

namespace qv {

/// Reads and writes a save in the single-file format of the first versions. The game itself uses `GameSaveManager`.
class SaveManager : public SingletonMono<SaveManager> {
 public:
  void Awake() override;

  /// Loads the file, or starts afresh without one, and prepares the save for this launch.
  void LoadGame(const Action& callback = {});
  /// False when nothing is loaded or the write failed.
  bool SaveGame();

  /// In the data folder.
  std::string gameSaveFilename{GameSaveManager::kOldFile};
  GameSave gameSave;
  bool initDone = false;
};

}  // namespace qv
