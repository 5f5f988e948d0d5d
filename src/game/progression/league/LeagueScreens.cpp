/*
 * Registers the league's screens, pairing each screen's index with the function that builds its
 * view, and sets the bars for the league screen.
 */
#include "game/progression/league/LeagueScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/league/UIHowToLeague.h"
#include "game/progression/league/UILeague.h"
#include "game/progression/league/UILeagueMedal.h"
#include "game/progression/league/UILeaguePopup.h"
#include "game/progression/league/UILeagueRankUp.h"

namespace qv {

// A new league screen needs its own line here, with a view function that matches its index.
void RegisterLeagueScreens() {
  RegisterScreen(UIIndex::UIHowToLeague, HowToLeagueView);
  RegisterScreen(UIIndex::UILeague, LeagueView);
  RegisterScreen(UIIndex::UILeagueMedal, LeagueMedalView);
  RegisterScreen(UIIndex::UILeaguePopup, LeaguePopupView);
  RegisterScreen(UIIndex::UILeagueRankUp, LeagueRankUpView);
}

void ShowTabBarAlone() {
  BarControl* bar = BarControl::Find();
  // Without a bar there is nothing to set, so callers need not check for one.
  if (!bar) return;
  bar->EnableBar(true);
  bar->EnableTopbar(false);
}

}  // namespace qv
