#pragma once

// When the hub's buttons wear a red dot.

namespace qv {

class GameSave;

bool HasArenaRewardToClaim(const GameSave& save);
/// Of an achievement, a quest or a season level.
bool HasQuestRewardToClaim(const GameSave& save);
bool HasLoginRewardToClaim(const GameSave& save);

}  // namespace qv
