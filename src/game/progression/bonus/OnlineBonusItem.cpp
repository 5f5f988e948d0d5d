/*
 * Runs one timed step of the online bonus, from its countdown to its payout. ShowStatusItem
 * derives the whole look from the step's distance to the save's current index, and runs again when
 * the countdown ends or a claim moves the index. A claim passes through ClaimReward, the popup's
 * ShowProgressReward, FillAndPay and Pay, each started by the end of the one before. Only Pay
 * changes the save.
 */
#include "game/progression/bonus/OnlineBonusItem.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/progression/RewardEntries.h"
#include "game/progression/bonus/BonusDays.h"
#include "game/progression/bonus/UIOnlineBonus.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

constexpr int kStepsWithOwnEvent = 3;

int SecondsLeft() { return CountdownManager::Instance()->countdownOnlineBonus; }

// The slot is written as day and step, both counted from 0, so the first step on day 4 gives
// "4:0". Steps 0 to 2 also log an event of their own, whose suffix counts from 1.
void LogClaim(int step) {
  LogPlayerEvent(AnalyticNameEvent::onlinebonus_claim,
                 {{AnalyticNameParameter::slot, fmt::format("{}:{}", CurrentSave().curDayOnlineBonus, step)}});
  if (step < kStepsWithOwnEvent) LogPlayerEvent(AnalyticNameEvent::onlinebonus_claim_slot + std::to_string(step + 1));
}

}  // namespace

void OnlineBonusItem::OnSetup(UIOnlineBonus* ui, OnlineBonusItemData data) {
  uiOnlineBonus = ui;
  onlineBonusItemData = std::move(data);
  const std::vector<Reward> rewards = ListedRewards(onlineBonusItemData.reward);
  ShowRewardEntries(*transContentItem, *templateItem, rewards);
  // The locked look has its own row of prizes, because ShowStatusItem hides transContentItem while
  // the step is locked.
  ShowRewardEntries(*transContentLockedItem, *templateItem, rewards);
  txtIndex->SetText(std::to_string(onlineBonusItemData.index + 1));
  ShowStatusItem();
  EnableButton(true);
}

bool OnlineBonusItem::IsCurrent() const { return onlineBonusItemData.index == CurrentSave().curIndexOnlineBonus; }

// A claimed step fills half of its track and leaves the rest for the next claim. The day's last
// step has no successor, so it fills whole: of three steps, indexes 0 and 1 give 0.5 and index 2
// gives 1.
float OnlineBonusItem::FillWhenClaimed() const {
  return onlineBonusItemData.index == Count(TodaysBonus().dataRewards) - 1 ? 1 : 0.5f;
}

void OnlineBonusItem::ShowStatusItem() {
  // With the current index at 2, step 0 is 2 behind and has a full track, step 1 is 1 behind and
  // shows FillWhenClaimed, step 2 is waiting or claimable, and step 3 is at -1 and locked.
  const int stepsBehind = CurrentSave().curIndexOnlineBonus - onlineBonusItemData.index;
  const bool isWaiting = IsCurrent() && SecondsLeft() > 0;
  const bool isClaimable = IsCurrent() && !isWaiting;
  goChecked->SetActive(stepsBehind > 0);
  goLocked->SetActive(stepsBehind < 0);
  transContentItem->SetActive(stepsBehind >= 0);
  goNormal->SetActive(isWaiting);
  goSelect->SetActive(isClaimable);
  goBtnClaim->SetActive(isClaimable);
  imgProgress->SetFillAmount(stepsBehind > 1 ? 1 : stepsBehind == 1 ? FillWhenClaimed() : 0);

  // Stopped before a new one may start, since this method runs repeatedly and two countdowns would
  // otherwise write to the same label.
  countdown_.Stop();
  goCountdown->SetActive(isWaiting);
  if (!isWaiting) return;
  countdown_ = StartRoutine(CountdownOffer());
  LogRewardPrompt("online_claimnow");
}

void OnlineBonusItem::EnableButton(bool isEnable) {
  goBtnClaim->Get<Button>()->interactable = isEnable;
  btnClaimNow->interactable = isEnable;
}

Routine OnlineBonusItem::CountdownOffer() {
  // Redraws only when the number of seconds changes; 125 seconds show as 02m05s. At zero the loop
  // ends and ShowStatusItem turns the waiting look into the claimable one.
  for (int left; (left = SecondsLeft()) > 0;) {
    txtCountdown->SetText(fmt::format("<color=#FFAE3E>Claim in: \n<color=#FFFFFF>{:02}m{:02}s", left / 60, left % 60));
    co_await Until([left] { return SecondsLeft() != left; });
  }
  ShowStatusItem();
}

void OnlineBonusItem::OnClaimClicked() {
  goBtnClaim->SetActive(false);
  ClaimReward();
}

void OnlineBonusItem::OnClaimNowClicked() {
  // Keeps a second ad from starting once a claim is under way.
  if (isClaiming_) return;
  AdsManager::Instance()->ShowRewardedVideo({this, &OnlineBonusItem::ClaimReward}, {}, AdSource::kOnlineBonus);
}

void OnlineBonusItem::ClaimReward() {
  // IsCurrent is tested first, so a call on another step does not use up the flag. The flag is not
  // reset: a cell claims once, and a new day brings new cells.
  if (!IsCurrent() || std::exchange(isClaiming_, true)) return;
  // Closing during the fill would forfeit an ad that was watched.
  uiOnlineBonus->EnableButtonClose(false);
  uiOnlineBonus->ShowProgressReward({this, &OnlineBonusItem::FillAndPay});
}

void OnlineBonusItem::FillAndPay() {
  TweenFill(imgProgress, FillWhenClaimed(), kFillSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, &OnlineBonusItem::Pay});
}

void OnlineBonusItem::Pay() {
  // The day can change during the fills. This cell then belongs to the earlier day, and going on
  // would advance the new day's index.
  if (!uiOnlineBonus->IsShowingToday()) return;
  GameSave& save = CurrentSave();
  LogClaim(onlineBonusItemData.index);
  // The index and the countdown move before UpdateStatusForItem, because every cell draws its
  // state from them. That call also scrolls the list, and the end of the scroll gives back the
  // close button that ClaimReward locked.
  save.UpdateIndexOnlineBonus();
  save.UpdateCountdownOnlineBonus();
  CountdownManager::Instance()->CheckAndStartCountdown();
  uiOnlineBonus->UpdateStatusForItem();
  const auto fly = [this] { GameUlti::PlayAnimationCurrencyFly(onlineBonusItemData.reward, goBtnClaim); };
  save.ClaimReward(Split(onlineBonusItemData.reward, '-'), /*isEnableTopBar=*/false, /*isShowUIClaim=*/true,
                   {this, fly});
  // Comes after the index, the countdown and the reward, so that one save covers all three.
  GameSaveManager::Save();
  Notify(ObserverNameEvent::UPDATE_REWARD_ONLINE_BONUS);
}

}  // namespace qv
