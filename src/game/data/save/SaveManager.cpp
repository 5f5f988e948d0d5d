/*
 * Loads one save file into `gameSave` and writes it back. Until LoadGame has run, `initDone` is
 * false and SaveGame returns false before it reaches the file, so a blank save cannot replace one
 * that was never read.
 */
#include "game/data/save/SaveManager.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/data/GameVersion.h"
#include "game/data/save/FileHelper.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"

namespace qv {

void SaveManager::Awake() { Scenes::KeepAcrossLoads(GetNode()); }

void SaveManager::LoadGame(const Action& callback) {
  gameSave = GameSave();
  const std::optional<std::string> text = FileHelper::LoadFileWithPassword(gameSaveFilename);
  if (!text) {
    Log::Info("Game save not found, starting a new game!");
  } else if (!FromJson(*text, gameSave)) {
    // The unreadable file is put aside first, because the next SaveGame replaces whatever has this
    // name.
    Platform::Get().Files().KeepAside(gameSaveFilename);
  }
  gameSave.Init(kGameVersion);
  initDone = true;
  callback();
}

bool SaveManager::SaveGame() {
  return initDone && Platform::Get().Files().Replace(gameSaveFilename, ToJson(gameSave, JsonStyle::Indented));
}

}  // namespace qv
