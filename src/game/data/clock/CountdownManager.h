#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "game/framework/Singleton.h"

namespace qv {

/// The game clock, and the keeper of all that happens once a day. The clock is the server's time (the device's until
/// the server answers) plus the zone hours of the player's region. Durations are in seconds.
class CountdownManager : public SingletonMono<CountdownManager> {
 public:
  /// The setting with the running season's type, from which the next launch picks its loading picture.
  static constexpr auto kSeasonTypeKey = "Event";

  void Awake() override;

  /// Starts the clock, before the save is loaded.
  void InitTime();
  /// Asks for the server's time, unless that has arrived.
  void UpdateRealtime();
  /// Once the region is known: sets the zone hours and tells whether the player is returning.
  void InitTimeOpenGame(const Action& callback = {});

  DateTime GetCurrentServerTime() const;
  /// Today at 00:00.
  DateTime GetCurrentDate() const { return GetCurrentServerTime().Date(); }
  /// Now, as the save stamps it.
  double GetClockSeconds() const { return GetCurrentServerTime().TotalSeconds(); }
  /// To the end of today.
  double GetTimeRemaining() const;

  // The date is not certain before the zone hours are set, so until then these three put off what they do to the save.
  /// The login cycle and the daily resets; also arms the reset at the next midnight.
  void InitTimeDailyReward();
  /// Picks the running season and refreshes its quests. Returns its time left, or 0 when none is running.
  double InitQuest();
  void CheckAndResetDailyQuest();

  /// Restarts the online bonus's countdown while today has a reward left.
  void CheckAndStartCountdown();
  /// Whether an online bonus is ready to take.
  bool CheckNotifyOnlineBonus() const;
  int GetCountdownOnlineBonus() const { return countdownOnlineBonus; }

  /// What is left of `timer` since `countdown`, a start in clock seconds; 0 once it has run out.
  double CheckTimeOffer(double timer, double countdown);
  double CheckTimeOpenAdsShop();
  double UpdateDailyMood();
  /// Both stamp the present and write the save.
  void UpdateTimeOpenAdsShop();
  void UpdateTimeDailyMood();

  /// In hours.
  int timeZone = 0;
  int indexTypeQuest = 0;
  bool isReturningUser = false;
  int countShowInterReturningUser = 0;
  int countdownOnlineBonus = 0;
  /// The time elapsed in the last countdown that was asked for.
  double countdownTimeSeconds = 0;

 private:
  static constexpr double _maxTimeSecond = 6 * 3600;

  void SetNetworkTime(DateTime time);
  void UseDeviceTime();
  void SetZoneFromSave();
  Routine StopWaitingForRegion();
  void ArmMidnight();
  Routine WaitForMidnight();
  void TriggerReset();
  void TurnDay();
  Routine CountDownOnlineBonus();

  DateTime networkTime;
  /// The real time at which `networkTime` was true.
  double localStartRealtime = 0;
  bool isZoneSet_ = false;
  bool isDayPutOff_ = false;
  bool areQuestsPutOff_ = false;
  RoutineHandle midnightWait_;
  RoutineHandle onlineBonusCountdown_;
};

}  // namespace qv
