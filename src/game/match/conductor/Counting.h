#pragma once

#include <string_view>

namespace qv {

/// Both count a match toward the quests that ask for one, and neither writes the save.
void CountSoloPlay();
void CountBattlePlay();

/// Reports the "start" or the "end" of a player's first or second battle, and nothing of later ones.
void TrackEarlyBattle(std::string_view moment);

}  // namespace qv
