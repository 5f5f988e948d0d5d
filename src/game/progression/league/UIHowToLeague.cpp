/*
 * Runs the league rules popup: opening plays a sound, turns the menu bar off and logs the event;
 * closing brings up the tab bar and releases the screen.
 */
#include "game/progression/league/UIHowToLeague.h"

#include "game/menu/bar/BarControl.h"
#include "game/progression/league/LeagueScreens.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIHowToLeague::OnSetUp(const UIParamRef& /*param*/) {
  PlaySound(SoundIndex::PopupOpen);
  EnableMenuBar(false);
  LogPlayerEvent(AnalyticNameEvent::league_info_open);
}

void UIHowToLeague::OnCloseClick() {
  ShowTabBarAlone();
  Release();
}

}  // namespace qv
