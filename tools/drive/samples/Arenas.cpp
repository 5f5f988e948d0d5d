/*
 * Prepares the arena list, with the menu bar switched off, and the popup for a new arena. The
 * popup gets the arena that follows the one in the current save, and is told whether a match scene
 * is active.
 */
#include "drive/Sample.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CardParams.h"
#include "game/menu/bar/BarControl.h"

namespace qv::drive {
namespace {

UIParamRef NextArena() {
  return UINewArenaParam{.idArena = ConfigArena::Instance()->GetNextArena(CurrentSave().arenaID).arenaID,
                         .isIngame = SceneName::IsMatch()};
}

/// As the hub opens it.
UIParamRef Ladder() {
  EnableMenuBar(false);
  return {};
}

const Sample kLadder({UIIndex::UIArenaList, Ladder});
const Sample kNewArena({UIIndex::UINewArena, NextArena});

}  // namespace
}  // namespace qv::drive
