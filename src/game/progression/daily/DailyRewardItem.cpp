/*
 * Runs one cell of the login calendar: its prizes, its check mark, its selected look and the
 * re-claim of a missed day. The calendar calls `OnSetup` first, since the other methods read the
 * day's data stored there. A re-claim spans two calls, with `reclaim_` carrying the reward from
 * the click to the end of the ad.
 */
#include "game/progression/daily/DailyRewardItem.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/progression/RewardEntries.h"
#include "game/progression/daily/LoginDays.h"
#include "game/progression/daily/UIDailyReward.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"

namespace qv {

void DailyRewardItem::OnSetup(UIDailyReward* ui, DailyRewardItemData data) {
  uiDailyReward = ui;
  dailyRewardItemData = std::move(data);
  ShowRewardEntries(*transContentItem, *templateItem, ParseRewards(dailyRewardItemData.reward));
  goChecked->SetActive(dailyRewardItemData.isClaimed);
  EnableSelected(false);
}

bool DailyRewardItem::IsMissed() const {
  // With `currentDate` 4, an unclaimed day 2 is missed, while day 4 can still be claimed as
  // today's.
  return dailyRewardItemData.index < dailyRewardItemData.currentDate && !dailyRewardItemData.isClaimed;
}

void DailyRewardItem::EnableSelected(bool isEnable) {
  goSelect->SetActive(isEnable);
  goNormal->SetActive(!isEnable);
  btnReclaim->SetActive(IsMissed());
  if (IsMissed()) LogRewardPrompt("daily_reclaim");
}

void DailyRewardItem::OnItemClicked() {
  EnableSelected(true);
  // The calendar takes the selected look off the cell chosen before; a second click on the same
  // cell changes nothing there.
  uiDailyReward->OnSetRewardItem(this);
}

void DailyRewardItem::SetClaimReward() {
  dailyRewardItemData.isClaimed = true;
  goChecked->SetActive(true);
  btnReclaim->SetActive(false);
}

void DailyRewardItem::OnReclaimClicked() {
  if (!IsMissed()) return;
  // The reward is copied because `OnSetup` may give this cell another cycle's data while the ad
  // plays.
  reclaim_ = Reclaim{dailyRewardItemData.reward, CurrentSave().TimeFirstDayLogin};
  AdsManager::Instance()->ShowRewardedVideo({this, &DailyRewardItem::PayReclaim}, {}, AdSource::kDailyReward);
}

void DailyRewardItem::PayReclaim() {
  // Emptying `reclaim_` here makes one started ad pay at most once.
  const std::optional<Reclaim> reclaim = std::exchange(reclaim_, std::nullopt);
  if (!reclaim) return;
  GameSave& save = CurrentSave();
  LogLoginClaim(dailyRewardItemData.index, LoginClaim::Missed);
  // If a new cycle began during the ad, the reward is still paid, but the new cycle's day must not
  // be marked as claimed.
  if (reclaim->cycleStart == save.TimeFirstDayLogin) {
    save.SaveDailyLoginReward(dailyRewardItemData.index);
    SetClaimReward();
  }
  const auto fly = [this, reward = reclaim->reward] {
    GameUlti::PlayAnimationCurrencyFly(reward, btnReclaim->GetNode());
  };
  save.ClaimReward(Split(reclaim->reward, '-'), /*isEnableTopBar=*/false, /*isShowUIClaim=*/true, {this, fly});
  GameSaveManager::Save();
}

}  // namespace qv
