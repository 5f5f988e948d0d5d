/*
 * Reads the running login cycle's rewards and claimed days from the remote config and the save,
 * and reports claims to analytics. Days count from 0 here, and nothing is stored.
 */
#include "game/progression/daily/LoginDays.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

constexpr int kDaysWithOwnEvent = 3;

}  // namespace

std::vector<std::string> LoginRewards() {
  const std::vector<DailyLoginRewardData>& cycles = RemoteConfigManager::configDailyLogin.DailyLoginRewards;
  const int cycle = CurrentSave().idRemoteLoginReward;
  // A cycle index outside the config gives an empty list, so callers must check a day before they
  // use it.
  return HasIndex(cycles, cycle) ? Split(cycles[cycle].Rewards, ',') : std::vector<std::string>();
}

bool IsLoginDayClaimed(int day) { return Contains(CurrentSave().saveClaimLoginReward, std::to_string(day)); }

void LogLoginClaim(int day, LoginClaim claim) {
  const int type = static_cast<int>(claim);
  LogPlayerEvent(AnalyticNameEvent::daily_claim,
                 {{AnalyticNameParameter::slot, std::to_string(day)}, {AnalyticNameParameter::type, type}});
  // Days 0 to 2 also report an event of their own, numbered from 1: day 2 adds the suffix 3, and
  // day 3 stops here.
  if (day >= kDaysWithOwnEvent) return;
  LogPlayerEvent(AnalyticNameEvent::daily_claim_day + std::to_string(day + 1), {{AnalyticNameParameter::type, type}});
}

}  // namespace qv
