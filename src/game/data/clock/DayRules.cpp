/*
 * Works out from the dates stored in the save what has fallen due, and changes the save to match.
 * One path moves the login cycle and the daily bonuses on, another refills the quests, and both
 * store new dates for the next call to measure from. The time is passed in, so nothing here reads
 * a clock.
 */
#include "game/data/clock/DayRules.h"

#include "engine/core/Log.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/SaveMath.h"

namespace qv {
namespace {

constexpr double kSecondsPerHour = 3600;

void BeginDay(GameSave& save, DateTime today) {
  save.isShowDailyReward = true;
  save.SetTimeLoginOnlineBonus(today.ToString());
  save.UpdateCurdayOnlineBonus();
  save.ResetIndexOnlineBonus();
  save.UpdateCountdownOnlineBonus();
  save.ResetIndexPremiumBonus();
  save.indexFreeAdTicket = 0;
}

/// A stamp that is no date counts as long ago.
DateTime StampOf(const std::string& text) { return DateTime::Parse(text).value_or(DateTime()); }

bool IsDue(DateTime due, DateTime today) {
  if (today < due) Log::Info("Next reset in {:.2f} hours.", due.SecondsSince(today) / kSecondsPerHour);
  return today >= due;
}

void ResetDailyQuest(GameSave& save, DateTime today) {
  Log::Info("Daily quests have been reset.");
  save.SetDailyQuest();
  save.dateTimeDailyQuest = today.ToString();
}

void AddMoreSeasonalQuest(GameSave& save, DateTime today) {
  // Claimed quests are removed before SetSeasonalQuest runs, while unclaimed ones stay.
  std::erase_if(save.lsSeasonalQuestSaveDatas, [](const auto& quest) { return quest->isClaimed; });
  save.SetSeasonalQuest();
  save.datetimeSeasonalQuest = today.ToString();
}

}  // namespace

int DaysSince(const std::string& storedDate, DateTime now) {
  // Cutting the stored time to 00:00 counts calendar days: stored at 23:00 and read at 01:00 the
  // next day, it gives 1, not 0.
  const DateTime day = DateTime::Parse(storedDate).value_or(now).Date();
  return static_cast<int>((now.Ticks() - day.Ticks()) / (DateTime::kTicksPerSecond * DateTime::kSecondsPerDay));
}

bool TurnLoginDay(GameSave& save, DateTime now) {
  const DateTime today = now.Date();
  if (!DateTime::Parse(save.TimeFirstDayLogin)) save.TimeFirstDayLogin = today.ToString();
  const int days = DaysSince(save.TimeFirstDayLogin, now);
  // If the cycle were 7 days, 16 days would give day 2, and the first day would move to two days
  // ago, so the new cycle is already under way.
  const int dayOfCycle = days % kLoginCycleDays;

  const bool isNewCycle = days >= kLoginCycleDays;
  if (isNewCycle) {
    save.ResetDailyLoginReward();
    save.TimeFirstDayLogin = today.AddDays(-dayOfCycle).ToString();
    save.idRemoteLoginReward = SaturatedSum(save.idRemoteLoginReward, 1);
  }
  // The day number alone is not enough: a player who returns exactly one cycle later has the same
  // number again.
  const bool isNewDay = isNewCycle || save.currentDateLogin != dayOfCycle;
  if (isNewDay) BeginDay(save, today);

  save.currentDateLogin = dayOfCycle;
  if (dayOfCycle < 0) {
    // The clock has moved back past the first day.
    save.currentDateLogin = 0;
    save.TimeFirstDayLogin = today.ToString();
  }
  save.FitToRemoteValues();
  return isNewDay;
}

const SeasonalEventData* FindRunningSeason(const std::vector<SeasonalEventData>& seasons, DateTime now) {
  for (const SeasonalEventData& season : seasons) {
    // A start that can't be read as a date becomes the default DateTime. The pointer returned
    // leads into the caller's list and lasts only as long as that does.
    if (StampOf(season.startTime) <= now && now <= EndOf(season)) return &season;
  }
  return nullptr;
}

DateTime EndOf(const SeasonalEventData& season) { return StampOf(season.startTime).AddHours(season.duration); }

void RefreshQuests(GameSave& save, const SeasonalEventData& season, DateTime today) {
  const DateTime refilled = StampOf(save.dateTimeDailyQuest);
  if (refilled > today) ResetDailyQuest(save, today);
  // `refilled` still holds the old stamp, so one from the future, handled just above, isn't due
  // here and the quests aren't reset twice.
  if (IsDue(refilled.AddDays(1), today)) {
    Log::Info("Reset daily quest! {}", today.ToString());
    ResetDailyQuest(save, today);
  }

  const DateTime toppedUp = StampOf(save.datetimeSeasonalQuest);
  // A stamp from the future is pulled back to today without a top-up, so that the wait starts
  // again from today.
  if (toppedUp > today) save.datetimeSeasonalQuest = today.ToString();
  // The caller passes a date at 00:00, so a period of 36 hours falls due on the second day.
  if (IsDue(toppedUp.AddHours(season.countdownAdditiveQuest), today)) AddMoreSeasonalQuest(save, today);
}

}  // namespace qv
