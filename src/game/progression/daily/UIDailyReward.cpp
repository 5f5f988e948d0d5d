/*
 * Runs the login calendar: it draws the cycle's days, keeps one cell selected and pays today's
 * reward. `ShowDays` fills the cells from the save and remembers the day's stamp; `Update` calls
 * it again once the save carries another stamp. A claim goes through the same check first, then
 * pays, marks the day and saves. The selection only changes how cells look, because the claim
 * looks up today's cell for itself.
 */
#include "game/progression/daily/UIDailyReward.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/DayCountdown.h"
#include "game/progression/NotificationPrompt.h"
#include "game/progression/daily/DailyRewardItem.h"
#include "game/progression/daily/LoginDays.h"
#include "game/services/notifications/NotificationController.h"
#include "game/shop/tickets/AdTicketOfferItem.h"

namespace qv {
namespace {

constexpr float kArrowDelay = 3;
constexpr int kNotificationSource = 0;

}  // namespace

void UIDailyReward::OnSetUp(const UIParamRef& /*param*/) {
  EnableMenuBar(false);
  ShowDays();
  StartRoutine(PlayAnimArrow(kArrowDelay));
  StartRoutine(UpdateTimer(txtCountdown));
  shopAdTicketItem->OnSetup(ConfigDefault::Instance()->indexAdTicketPopup);
}

void UIDailyReward::Update() {
  if (shownDay_ != CurrentSave().TimeLoginOnlineBonus) ShowDays();
}

void UIDailyReward::ShowDays() {
  GameSave& save = CurrentSave();
  // Stored with the drawing, so that `Update` redraws once for a new day and not on every frame.
  shownDay_ = save.TimeLoginOnlineBonus;
  dataRewards = LoginRewards();
  for (int day = 0; day < Count(lsDailyRewardItems); ++day) {
    DailyRewardItem& cell = *lsDailyRewardItems[day];
    // Cells beyond the cycle's rewards are hidden: with five rewards, cells 5 and 6 disappear.
    cell.SetActive(HasIndex(dataRewards, day));
    if (!HasIndex(dataRewards, day)) continue;
    cell.OnSetup(this, {day, dataRewards[day], save.currentDateLogin, IsLoginDayClaimed(day)});
  }
  Log::Info("dailyreward: {}", save.currentDateLogin);
  // Today's cell is selected only after the loop, since `OnSetup` leaves each cell unselected.
  dailyRewardItem = Today();
  if (dailyRewardItem) dailyRewardItem->EnableSelected(true);
  // If the cycle has no reward for today, the come-back text takes the button's place, just as it
  // does after a claim.
  EnableClaim(dailyRewardItem && !IsLoginDayClaimed(save.currentDateLogin));
  save.isShowDailyReward = false;
  GameSaveManager::Save();
}

DailyRewardItem* UIDailyReward::Today() const {
  const int day = CurrentSave().currentDateLogin;
  // The day must have both a reward and a cell, so a non-null result also makes `dataRewards[day]`
  // valid for the caller.
  return HasIndex(dataRewards, day) && HasIndex(lsDailyRewardItems, day) ? lsDailyRewardItems[day].Get() : nullptr;
}

void UIDailyReward::EnableClaim(bool isEnable) {
  btnClaim->SetActive(isEnable);
  goComeBack->SetActive(!isEnable);
}

void UIDailyReward::OnSetRewardItem(DailyRewardItem* item) {
  // Without this return, a second click on the selected cell would take away the look it has just
  // been given.
  if (dailyRewardItem == item) return;
  if (dailyRewardItem) dailyRewardItem->EnableSelected(false);
  Log::Info("item: {}", item->GetNode()->name);
  dailyRewardItem = item;
}

void UIDailyReward::OnClaimClicked() {
  // The day may have turned since the last frame's update.
  Update();
  // Comes after `Update`, which may redraw a new day and bring the button back.
  EnableClaim(false);
  ClaimReward();
}

void UIDailyReward::ClaimReward() {
  GameSave& save = CurrentSave();
  const int day = save.currentDateLogin;
  DailyRewardItem* cell = Today();
  // Checked before anything is logged or paid, so a day already claimed leaves no trace.
  if (!cell || IsLoginDayClaimed(day)) return;

  LogLoginClaim(day, LoginClaim::Today);
  GameUlti::PlayAnimationCurrencyFly(dataRewards[day], btnClaim->GetNode());
  save.ClaimReward(Split(dataRewards[day], '-'), /*isEnableTopBar=*/false, /*isShowUIClaim=*/true);
  save.SaveDailyLoginReward(day);
  cell->SetClaimReward();
  Notify(ObserverNameEvent::NOTIFY_ONLINE_DAILY_REWARD);
  // One save covers both the reward and the day's claimed mark.
  GameSaveManager::Save();

  if (Contains(ConfigDefault::Instance()->lsDailyIndexShowRequestNotification, day)) {
    MakeNotificationPromptDue(kNotificationSource);
  }
  NotificationController::Instance()->ForceUpdateNotification();
}

void UIDailyReward::OnCloseClick() {
  EnableMenuBar(true);
  Release();
}

Routine UIDailyReward::PlayAnimArrow(float timer) {
  // The hand stays hidden until the delay is over, leaving the player time to find the button
  // unprompted.
  goArrow->SetActive(false);
  co_await Seconds(timer);
  goArrow->SetActive(true);
}

}  // namespace qv
