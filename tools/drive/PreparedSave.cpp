/*
 * Runs a change on the current save and writes it out, setting up the save manager first when it
 * holds no save yet.
 */
#include "drive/PreparedSave.h"

#include "drive/Command.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"

namespace qv::drive {

void ChangeSave(Session& session, std::function<void(GameSave&)> change) {
  session.InEarlierLaunch([change = std::move(change)] {
    if (!GameSaveManager::CurrentSave) GameSaveManager::Initialize();
    change(CurrentSave());
    if (!GameSaveManager::Save()) Fail("cannot write the save");
  });
}

}  // namespace qv::drive
