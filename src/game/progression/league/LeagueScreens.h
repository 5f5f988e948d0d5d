#pragma once

namespace qv {

void RegisterLeagueScreens();

/// The bars as the league screen has them.
void ShowTabBarAlone();
/// From the match scene, through the loading screen.
void LeaveForMenu();

}  // namespace qv
