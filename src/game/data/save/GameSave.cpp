/*
 * Owns the one save of this run and hands it out by reference, throwing `std::logic_error` while
 * none is loaded.
 */
#include "game/data/save/GameSave.h"

#include <stdexcept>

#include "game/data/save/GameSaveManager.h"

namespace qv {

std::unique_ptr<GameSave> GameSaveManager::CurrentSave;

GameSave& CurrentSave() {
  if (!GameSaveManager::CurrentSave) throw std::logic_error("the save is used before it is loaded");
  return *GameSaveManager::CurrentSave;
}

}  // namespace qv
