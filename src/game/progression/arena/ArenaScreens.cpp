/*
 * Ties the screen indices of the arena list and the new arena to the functions that build them.
 */
#include "game/progression/arena/ArenaScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/progression/arena/UIArenaList.h"
#include "game/progression/arena/UINewArena.h"

namespace qv {

void RegisterArenaScreens() {
  RegisterScreen(UIIndex::UIArenaList, ArenaListView);
  RegisterScreen(UIIndex::UINewArena, NewArenaView);
}

}  // namespace qv
