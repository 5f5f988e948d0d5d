/*
 * Keeps the player's place in the daily login rewards and the online bonus. The online bonus is
 * addressed by a day and a reward within that day, both looked up in the remote values.
 */
#include "engine/core/Lists.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"

namespace qv {
namespace {

const std::vector<OnlineBonusData>& BonusDays() { return RemoteConfigManager::configOnlineBonus.OnlineBonus; }

}  // namespace

// Ids are appended, each after a dash: claiming 1 and then 2 leaves "-1-2".
void GameSave::SaveDailyLoginReward(int id) { saveClaimLoginReward += "-" + std::to_string(id); }

void GameSave::SetFirstDayLogin() { TimeFirstDayLogin = CountdownManager::Instance()->GetCurrentDate().ToString(); }

void GameSave::UpdateIndexOnlineBonus() {
  ++curIndexOnlineBonus;
  isShowOnlineBonus = true;
}

void GameSave::ResetIndexOnlineBonus() {
  curIndexOnlineBonus = 0;
  isShowOnlineBonus = true;
}

bool GameSave::HasOnlineBonusLeft() const {
  // The day is checked first, as the next check indexes the list with it.
  return HasIndex(BonusDays(), curDayOnlineBonus) &&
         HasIndex(BonusDays()[curDayOnlineBonus].dataRewards, curIndexOnlineBonus);
}

void GameSave::UpdateCountdownOnlineBonus() {
  countdownOnlineBonus =
      HasOnlineBonusLeft() ? BonusDays()[curDayOnlineBonus].dataRewards[curIndexOnlineBonus].countdown : 0;
}

void GameSave::UpdateCurdayOnlineBonus() {
  // Starts over after the last day: with 7 days, 5 becomes 6 and 6 becomes 0. A day out of range,
  // or an empty list, also gives 0.
  curDayOnlineBonus = curDayOnlineBonus >= 0 && curDayOnlineBonus < Count(BonusDays()) - 1 ? curDayOnlineBonus + 1 : 0;
}

}  // namespace qv
