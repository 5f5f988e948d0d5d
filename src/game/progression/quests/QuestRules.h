#pragma once

#include <string>

#include "game/progression/StatusAchievementItem.h"

namespace qv {

class GameSave;
struct LevelSeasonalData;

/// Of a daily or a seasonal quest of the save.
StatusAchievementItem StatusOfQuest(const auto& quest) {
  if (quest.isClaimed) return StatusAchievementItem::Completed;
  return quest.progress >= quest.target ? StatusAchievementItem::Claim : StatusAchievementItem::Go;
}

/// The level that the tokens fill now; null with no season, or past its last level.
const LevelSeasonalData* CurrentSeasonLevel(const GameSave& save);

bool HasDailyQuestToClaim(const GameSave& save);
bool HasSeasonalQuestToClaim(const GameSave& save);
bool HasSeasonLevelToClaim(const GameSave& save);
bool HasAchievementToClaim(const GameSave& save);

/// "13d04h59m"
std::string SeasonLengthText(double seconds);
/// "13d 04h", and on the last day "04:59:30".
std::string SeasonCountdownText(double seconds);

}  // namespace qv
