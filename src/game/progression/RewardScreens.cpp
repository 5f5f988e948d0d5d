/*
 * Ties the ids of two reward screens to the functions that build their views, so they can be shown
 * by id.
 */
#include "game/progression/RewardScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/progression/bonus/UIOnlineBonus.h"
#include "game/progression/daily/UIDailyReward.h"

namespace qv {

void RegisterRewardScreens() {
  RegisterScreen(UIIndex::UIDailyReward, DailyRewardView);
  RegisterScreen(UIIndex::UIOnlineBonus, OnlineBonusScreenView);
}

}  // namespace qv
