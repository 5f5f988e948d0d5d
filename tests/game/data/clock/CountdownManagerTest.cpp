/*
 * Tests the game's clock: the login day, the time from the server, the turn of the day, the online
 * bonus and the quests of a season. Time moves when a test calls Pass, and a relaunch starts from
 * what was last saved. The tests call the start-up steps of CountdownManager in varying order,
 * because the store or the server may answer late. Days are counted in the time of the player's
 * region and not in UTC.
 */
#include "game/data/clock/CountdownManager.h"

#include "game/data/Outlets.h"
#include "game/data/clock/DayRules.h"
#include "platform/settings/SettingsStore.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using CountdownManagerTest = GameFixture;

// Fetched at each use, since tests relaunch the game midway and must not hold on to an earlier
// instance.
CountdownManager& Clock() { return *CountdownManager::Instance(); }

struct SlowServer final : Object, ServerTimeSource {
  // Keeps the callback instead of calling it, so that the test decides when the server answers.
  void GetServerTime(Callback<DateTime> onSuccess, Action) override { answer = std::move(onSuccess); }
  Callback<DateTime> answer;
};

TEST_F(CountdownManagerTest, TheLoginDayRollsOver) {
  const DateTime now(2027, 3, 20, 9, 30);
  // Days are counted by date and not by 24 hours: 22:00 yesterday already gives day 1. After 6
  // days the week still runs, and after 7 it starts again at day 0 with the next cycle, which goes
  // from 2 back to 0. Ten days give day 3 of the week begun on the 17th, a new day though the last
  // one was also 3. A first day in the future starts over today and keeps the cycle.
  const struct {
    const char* firstDay;
    int lastDay, cycle;
    bool isNewDay;
    int day, newCycle;
    const char* newFirstDay;
  } cases[] = {
      {"", 0, 0, false, 0, 0, "2027-03-20T00:00:00"},
      {"2027-03-18T00:00:00", 2, 0, false, 2, 0, "2027-03-18T00:00:00"},
      {"2027-03-19T00:00:00", 0, 0, true, 1, 0, "2027-03-19T00:00:00"},
      {"2027-03-19T22:00:00", 0, 0, true, 1, 0, "2027-03-19T22:00:00"},
      {"2027-03-14T00:00:00", 2, 1, true, 6, 1, "2027-03-14T00:00:00"},
      {"2027-03-13T00:00:00", 0, 0, true, 0, 1, "2027-03-20T00:00:00"},
      {"2027-03-06T00:00:00", 0, 2, true, 0, 0, "2027-03-20T00:00:00"},
      {"2027-03-10T00:00:00", 3, 0, true, 3, 1, "2027-03-17T00:00:00"},
      {"2027-03-24T00:00:00", 1, 0, true, 0, 0, "2027-03-20T00:00:00"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.firstDay);
    GameSave save;
    save.TimeFirstDayLogin = row.firstDay;
    save.currentDateLogin = row.lastDay;
    save.idRemoteLoginReward = row.cycle;
    save.saveClaimLoginReward = "-0";
    save.curIndexOnlineBonus = save.curIndexPremiumBonus = save.indexFreeAdTicket = 1;

    EXPECT_EQ(TurnLoginDay(save, now), row.isNewDay);
    // 14 hours later it is 23:30 on the same date, so the day must not turn again.
    EXPECT_FALSE(TurnLoginDay(save, now.AddHours(14)));
    EXPECT_EQ(save.currentDateLogin, row.day);
    EXPECT_EQ(save.TimeFirstDayLogin, row.newFirstDay);
    EXPECT_EQ(save.idRemoteLoginReward, row.newCycle);
    // The claimed rewards belong to a cycle, so they are cleared exactly when it changes.
    EXPECT_EQ(save.saveClaimLoginReward.empty(), row.newCycle != row.cycle);
    EXPECT_EQ(save.isShowDailyReward, row.isNewDay);
    EXPECT_EQ(save.curDayOnlineBonus, row.isNewDay ? 1 : 0);
    EXPECT_EQ(save.countdownOnlineBonus, row.isNewDay ? 120 : 0);
    // The three indices were set to 1 above, so the sum is 0 after a reset and 3 if they were left
    // alone.
    EXPECT_EQ(save.curIndexOnlineBonus + save.curIndexPremiumBonus + save.indexFreeAdTicket, row.isNewDay ? 0 : 3);
  }
}

TEST_F(CountdownManagerTest, ALateServerAnswerIsNotCountedTwice) {
  SlowServer server;
  Outlet<ServerTimeSource>::Connect(&server);
  Clock().UpdateRealtime();
  Pass(2);
  // The answer arrives 2 s after the request. Those seconds must not be added on top of it:
  // 12:00:00 plus the 1.5 s that follow is 12:00:01, or 05:00:01 in the region set below.
  server.answer(DateTime(2030, 1, 1, 12));
  Pass(1.5);
  CurrentSave().regionGroup = "US";
  Clock().InitTimeOpenGame();
  // This second request stays unanswered, so the clock must run on from the first answer.
  Clock().UpdateRealtime();
  EXPECT_EQ(Clock().GetCurrentServerTime().ToString(), "2030-01-01T05:00:01");
  EXPECT_TRUE(Clock().isReturningUser);

  // Switches from the server's time to a clock that counted the whole 3.5 s.
  CurrentSave().isCheatTime = true;
  EXPECT_EQ(Clock().GetCurrentServerTime().ToString(), "2027-03-10T04:00:03");
}

TEST_F(CountdownManagerTest, LaunchesNearMidnightTurnTheDayOnce) {
  StartSeason();
  Clock().InitTimeDailyReward();
  GameSaveManager::Save();

  // Already the next day in the saved region, but not yet in UTC. The second time the store never answers.
  launchTime = DateTime(2027, 3, 10, 20);
  for (const bool storeAnswers : {true, false}) {
    Relaunch();
    const Notices newDays(ObserverNameEvent::UPDATE_REWARD_ONLINE_BONUS);
    RemoteConfigManager::configNewSeasonalEvent.lsSeasonals[0].startTime = "2027-03-10T00:00:00";
    // Quests and the daily reward are set up before InitTimeOpenGame, as happens when the store is
    // slow. The new day must wait for it.
    Clock().InitQuest();
    Clock().InitTimeDailyReward();
    Pass(3);
    EXPECT_EQ(newDays.count, 0);
    // The first round gets its answer now and turns the day. The second waits 5.1 s in all without
    // one and goes on from a save in which the day has already turned.
    storeAnswers ? Clock().InitTimeOpenGame() : Pass(2.1);

    EXPECT_EQ(Clock().timeZone, 8);
    EXPECT_EQ(newDays.count, storeAnswers ? 1 : 0);
    EXPECT_EQ(CurrentSave().curDayOnlineBonus, 1);
    EXPECT_EQ(CurrentSave().dateTimeDailyQuest, "2027-03-11T00:00:00");
    // Reads 0 after the refill in the first round and leaves 1 in the save. Finding that 1 in the
    // second round proves that the quests were not filled again.
    EXPECT_EQ(CurrentSave().lsDailyQuestSaveDatas.at(0)->progress++, storeAnswers ? 0 : 1);
    GameSaveManager::Save();
  }
}

TEST_F(CountdownManagerTest, MidnightTurnsTheDayEvenWhenGameTimeRunsAhead) {
  // Ten seconds before midnight in the region, which is 8 hours ahead.
  launchTime = DateTime(2027, 3, 10, 15, 59, 50);
  Relaunch();
  Clock().InitTimeOpenGame();
  Clock().InitTimeDailyReward();
  EXPECT_NEAR(Clock().GetTimeRemaining(), 10, 1e-3);
  // If the countdown followed game time, midnight would come after 2 s instead of 10.
  Time::SetScale(5);
  Pass(9.9);
  EXPECT_EQ(CurrentSave().currentDateLogin, 0);
  Pass(0.2);
  EXPECT_EQ(CurrentSave().currentDateLogin, 1);
}

TEST_F(CountdownManagerTest, TheOnlineBonusIsAnnouncedASecondAfterItsCountdown) {
  const Notices ready(ObserverNameEvent::NOTIFY_ONLINE_BONUS);
  CurrentSave().SetCountdownOnlineBonus(3);
  Clock().CheckAndStartCountdown();
  // The second call must not start another countdown beside the first, which would make the time
  // run out too soon.
  Clock().CheckAndStartCountdown();
  Pass(2.9);
  EXPECT_FALSE(Clock().CheckNotifyOnlineBonus());
  // Now 3.9 s have passed: the 3 s are over, but the announcement comes a second later, at 4 s.
  Pass(1);
  EXPECT_EQ(ready.count, 0);
  Pass(0.2);
  EXPECT_EQ(ready.count, 1);
  EXPECT_EQ(CurrentSave().countdownOnlineBonus, -1);
  EXPECT_TRUE(Clock().CheckNotifyOnlineBonus());
  // At this index the bonus is no longer announced, though its countdown is over.
  CurrentSave().curIndexOnlineBonus = 10;
  EXPECT_FALSE(Clock().CheckNotifyOnlineBonus());
}

TEST_F(CountdownManagerTest, ASeasonFillsItsQuestsAndTopsThemUpEachPeriod) {
  Clock().InitTimeOpenGame();
  EXPECT_EQ(Clock().InitQuest(), 0);
  EXPECT_EQ(CurrentSave().idSeasonal, "");

  StartSeason();
  GameSave& save = CurrentSave();
  EXPECT_EQ(Clock().InitQuest(), (336 - 12) * 3600);
  EXPECT_EQ(platform->Settings().GetInt("Event"), 4);
  EXPECT_EQ(save.lsDailyQuestSaveDatas.size(), 5);
  // A claimed quest stays in the list, so topping up adds to it and the sizes below do not shrink.
  save.lsSeasonalQuestSaveDatas.at(0)->isClaimed = true;

  // The days count from the current date. The daily quests are refilled when the date differs from
  // the last visit, even if it went back from day 6 to day 1, but not on a second visit to the
  // same day. The seasonal list grows at days 3 and 6, from 4 to 7 and then 9, and does not shrink
  // when the date goes back.
  const struct {
    int day;
    bool isRefilled;
    size_t seasonalQuests;
  } visits[] = {{0, false, 4}, {2, true, 4}, {3, true, 7}, {6, true, 9}, {1, true, 9}, {1, false, 9}};
  for (const auto& [day, isRefilled, seasonalQuests] : visits) {
    // Marks the first quest before each visit, so that a refill shows as a progress of 0.
    save.lsDailyQuestSaveDatas.at(0)->progress = 1;
    RefreshQuests(save, *RemoteConfigManager::seasonalEventData, Clock().GetCurrentDate().AddDays(day));
    EXPECT_EQ(save.lsDailyQuestSaveDatas.at(0)->progress == 0, isRefilled) << day;
    EXPECT_EQ(save.lsSeasonalQuestSaveDatas.size(), seasonalQuests) << day;
  }
}

}  // namespace
}  // namespace qv
