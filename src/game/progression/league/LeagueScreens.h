#pragma once

namespace qv {

void RegisterLeagueScreens();

/// The bars as the league screen has them.
void ShowTabBarAlone();

}  // namespace qv
