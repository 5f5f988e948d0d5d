/*
 * Keeps the game's clock and runs the daily work that depends on it. The clock is a base time plus
 * the zone hours plus the real time passed since the base was set. A new base or new zone hours
 * move midnight, so the wait for it is started again. Daily work that is asked for before the zone
 * is set only raises a flag, and setting the zone carries it out.
 */
#include "game/data/clock/CountdownManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/Outlets.h"
#include "game/data/clock/DayRules.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/Observer.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

/// How long the store may take to name the region before the saved one is used.
constexpr double kRegionWait = 5;
/// A stored 0 means no season, so type 0 is written as this.
constexpr int kStoredTypeZero = 8;

DateTime DeviceTime() { return Platform::Get().Clock().LocalNow(); }

}  // namespace

void CountdownManager::Awake() { UseDeviceTime(); }

void CountdownManager::InitTime() {
  UpdateRealtime();
  ArmMidnight();
  StartRoutine(StopWaitingForRegion());
}

void CountdownManager::UpdateRealtime() {
  ServerTimeSource* server = Outlet<ServerTimeSource>::Get();
  // Once the server has answered, leaving here keeps the device's time from replacing its answer.
  if (server && server->IsTimeFetched) return;
  // The device's time serves as the base while the request is under way.
  UseDeviceTime();
  if (!server) return;
  const auto onAnswer = [this, server](DateTime time) {
    server->IsTimeFetched = true;
    SetNetworkTime(time);
  };
  server->GetServerTime({this, onAnswer}, {this, &CountdownManager::UseDeviceTime});
}

void CountdownManager::InitTimeOpenGame(const Action& callback) {
  const ReturingUserData& returning = RemoteConfigManager::configAds.returningUser;
  // The stamp was taken without zone hours.
  const int hoursAdded = CurrentSave().isCheatTime ? 0 : timeZone;
  // The zone hours that GetCurrentServerTime added are taken off again, so the result is the same
  // whether or not the zone has been set yet. The cheat clock never had them added.
  countdownTimeSeconds = GetCurrentServerTime().AddHours(-hoursAdded).TotalSeconds() - CurrentSave().TimeQuitGame;
  isReturningUser = countdownTimeSeconds >= returning.timer;
  countShowInterReturningUser = isReturningUser ? returning.countShowInter : 0;
  SetZoneFromSave();
  callback();
}

DateTime CountdownManager::GetCurrentServerTime() const {
  // The clock already runs before a save is loaded, hence the null check. The cheat clock is the
  // device's local time as it stands, without zone hours.
  if (GameSaveManager::CurrentSave && CurrentSave().isCheatTime) return DeviceTime();
  return networkTime.AddHours(timeZone).AddSeconds(Time::RealNow() - localStartRealtime);
}

double CountdownManager::GetTimeRemaining() const {
  const DateTime now = GetCurrentServerTime();
  // Counts to the last tick of today rather than to midnight itself, which already belongs to
  // tomorrow.
  return DateTime::FromTicks(now.Date().AddDays(1).Ticks() - 1).SecondsSince(now);
}

void CountdownManager::InitTimeDailyReward() {
  TurnDay();
  ArmMidnight();
}

double CountdownManager::InitQuest() {
  if (!ConfigDefault::Instance()->isShowQuestFeature) return 0;
  // Set before the search, so that even when no season is found now, the search is repeated once
  // the zone is known.
  areQuestsPutOff_ = !isZoneSet_;
  const DateTime now = GetCurrentServerTime();
  const SeasonalEventData* season = FindRunningSeason(RemoteConfigManager::configNewSeasonalEvent.lsSeasonals, now);
  if (!season) return 0;

  RemoteConfigManager::seasonalEventData = *season;
  indexTypeQuest = season->type;
  // Without the zone, the season found still gives a time left, but nothing is written to the save
  // or the settings.
  if (isZoneSet_) {
    CurrentSave().typeQuest = season->type;
    Platform::Get().Settings().SetInt(kSeasonTypeKey, season->type == 0 ? kStoredTypeZero : season->type);
    CurrentSave().SetSeasonalID(season->id);
    CheckAndResetDailyQuest();
  }
  return EndOf(*season).SecondsSince(now);
}

void CountdownManager::CheckAndResetDailyQuest() {
  areQuestsPutOff_ = !isZoneSet_;
  if (!isZoneSet_ || !RemoteConfigManager::seasonalEventData) return;
  RefreshQuests(CurrentSave(), *RemoteConfigManager::seasonalEventData, GetCurrentDate());
}

void CountdownManager::CheckAndStartCountdown() {
  if (!CurrentSave().HasOnlineBonusLeft()) return;
  // Two countdowns running at once would each take off a second.
  onlineBonusCountdown_.Stop();
  onlineBonusCountdown_ = StartRoutine(CountDownOnlineBonus());
}

bool CountdownManager::CheckNotifyOnlineBonus() const {
  return CurrentSave().HasOnlineBonusLeft() && countdownOnlineBonus <= 0;
}

double CountdownManager::CheckTimeOffer(double timer, double countdown) {
  // Callers share this field, so it holds the elapsed time of the latest call only. With a timer
  // of 21600, a start 1000 seconds ago leaves 20600, and one 30000 seconds ago leaves 0.
  countdownTimeSeconds = GetClockSeconds() - countdown;
  return std::max(timer - countdownTimeSeconds, 0.0);
}

double CountdownManager::CheckTimeOpenAdsShop() {
  return CheckTimeOffer(ConfigDefault::Instance()->countdownCoinAdsShop, CurrentSave().EndOpenAdsShop);
}

double CountdownManager::UpdateDailyMood() { return CheckTimeOffer(_maxTimeSecond, CurrentSave().EndOpenDailyMood); }

void CountdownManager::UpdateTimeOpenAdsShop() {
  CurrentSave().EndOpenAdsShop = GetClockSeconds();
  GameSaveManager::Save();
}

void CountdownManager::UpdateTimeDailyMood() {
  CurrentSave().EndOpenDailyMood = GetClockSeconds();
  GameSaveManager::Save();
}

void CountdownManager::SetNetworkTime(DateTime time) {
  networkTime = time;
  // Must be set together with the base, since the clock adds the real time passed since this
  // moment.
  localStartRealtime = Time::RealNow();
  if (midnightWait_) ArmMidnight();
}

void CountdownManager::UseDeviceTime() { SetNetworkTime(DeviceTime()); }

void CountdownManager::SetZoneFromSave() {
  timeZone = RemoteConfigManager::configTimeZone.GetTimeZoneByRegionGroup(CurrentSave().regionGroup);
  // Set before the work below, because InitQuest and TurnDay read the flag and would put
  // themselves off again.
  isZoneSet_ = true;
  if (areQuestsPutOff_) {
    // The season was picked on a clock that may have stood on its other side.
    RemoteConfigManager::seasonalEventData.reset();
    InitQuest();
  }
  if (isDayPutOff_) TurnDay();
  // Comes after the zone hours have changed, as they decide when midnight falls.
  ArmMidnight();
}

Routine CountdownManager::StopWaitingForRegion() {
  co_await RealSeconds(kRegionWait);
  // Does nothing if the region has already set the zone, or if there is no save to read a region
  // from.
  if (!isZoneSet_ && GameSaveManager::CurrentSave) SetZoneFromSave();
}

void CountdownManager::ArmMidnight() {
  midnightWait_.Stop();
  midnightWait_ = StartRoutine(WaitForMidnight());
}

Routine CountdownManager::WaitForMidnight() {
  // Fixed before the loop. Worked out anew on each pass, it would jump a day ahead as soon as the
  // date turned, and the loop would not end.
  const DateTime midnight = GetCurrentDate().AddDays(1);
  // Game time can run ahead of the clock, as it does in a skipped cutscene.
  while (GetCurrentServerTime() < midnight) co_await Seconds(midnight.SecondsSince(GetCurrentServerTime()));
  TriggerReset();
}

void CountdownManager::TriggerReset() {
  Log::Info("Qua ngày mới – Daily Reset Triggered");
  TurnDay();
}

void CountdownManager::TurnDay() {
  isDayPutOff_ = !isZoneSet_;
  if (isDayPutOff_) return;
  const DateTime now = GetCurrentServerTime();
  // Comes before the countdown starts, because a new day refreshes the saved countdown that
  // CountDownOnlineBonus reads first.
  const bool isNewDay = TurnLoginDay(CurrentSave(), now);
  Log::Info("onlinebonus: {} {}", now.ToString(), DaysSince(CurrentSave().TimeLoginOnlineBonus, now));
  CheckAndStartCountdown();
  // Only now, since the listeners read the new day's countdown.
  if (isNewDay) Notify(ObserverNameEvent::UPDATE_REWARD_ONLINE_BONUS);
}

Routine CountdownManager::CountDownOnlineBonus() {
  countdownOnlineBonus = CurrentSave().countdownOnlineBonus;
  while (countdownOnlineBonus >= 0) {
    co_await Seconds(1);
    // Written back each second, so a restarted countdown goes on from where the last one stood. A
    // saved value below 0 skips the loop and notifies at once.
    CurrentSave().countdownOnlineBonus = --countdownOnlineBonus;
  }
  Notify(ObserverNameEvent::NOTIFY_ONLINE_BONUS);
}

}  // namespace qv
