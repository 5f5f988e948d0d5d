/*
 * Checks the built-in remote settings, the lookups built on them, and what a fetch does to them.
 * The settings are static members of the manager, so a value changed by one test would reach the
 * next unless the fixture restores it. Fetch lays down the defaults and then reads
 * remote-config.json from the temporary data folder, so a test sets up that file, the user segment
 * or the clock before calling it.
 */
#include "game/data/remote/RemoteConfigManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/files/FileStore.h"
#include "platform/settings/SettingsStore.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

using Remote = RemoteConfigManager;

class RemoteConfigManagerTest : public EngineFixture {
 protected:
  RemoteConfigManagerTest() {
    GameSaveManager::CurrentSave = std::make_unique<GameSave>();
    Remote::SetupDefaultAfterTimeoutRemoteConfig();
  }
  ~RemoteConfigManagerTest() override {
    GameSaveManager::CurrentSave.reset();
    Remote::seasonalEventData.reset();
    Remote::SetupDefaultAfterTimeoutRemoteConfig();
  }

  void Fetch() {
    Remote::SetupDefaultConfigs();
    manager.FetchData({});
    Frames(3);
  }

  TempFolder folder;
  // Members are built in the order declared, so folder and clock must stay above platform, which
  // takes both. Sharing the clock lets a test move it later.
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2027, 1, 1), [] { return 0.0; });
  Platform platform{{.dataDir = folder.Path(), .tester = true, .clock = clock}};
  Remote manager;
};

TEST_F(RemoteConfigManagerTest, EveryBuiltInDefaultFitsItsRecord) {
  // The constructor has already loaded the defaults, so they are loaded again here under a
  // listener that turns a logged line into a failure.
  const Log::Listener listener([](Log::Level, std::string_view line) { ADD_FAILURE() << line; });
  Remote::SetupDefaultAfterTimeoutRemoteConfig();
  Remote::SetRemoteConfigForPaidUser();

  EXPECT_EQ(Remote::GetDefaultData().size(), 32U);
  EXPECT_EQ(Remote::configNewGuideData.id, "103");
  EXPECT_EQ(Remote::configNewSeasonalEvent.lsSeasonals.at(0).levels.at(0).exp, 250);
  EXPECT_EQ(Remote::configTimeZone.GetTimeZoneByRegionGroup("eu"), 2);
  EXPECT_EQ(Remote::configTimeZone.GetTimeZoneByRegionGroup("JP"), 8);
  const CoinStageData& coins = Remote::configCoin.coinDefault.at(0);
  // Stages out of range still give a value: -1 gives 5 and 7 gives 25.
  EXPECT_EQ(std::pair(coins.GetStageValues(-1), coins.GetStageValues(7)), std::pair(5, 25));
}

TEST_F(RemoteConfigManagerTest, OnlySongsThatAreNotPackedHaveABundle) {
  EXPECT_EQ(Remote::configSongBundle.songs.size(), 122U);
  for (const int packed : {1001, 142, 3, 501, 602}) EXPECT_FALSE(Remote::GetSongBundleData(packed)) << packed;
  ASSERT_TRUE(Remote::GetSongBundleData(137));
  EXPECT_THAT(Remote::GetSongBundleData(137)->android.at(0).GetUrlByRegionGroup("US"),
              testing::StartsWith("Songs/Android/137.%20"));
}

TEST_F(RemoteConfigManagerTest, SongListsFollowTheArenas) {
  Remote::configArenaSong = {{{"Arena 1", "3,4"}, {"Arena 2", "39"}, {"Arena 3", "5"}}};
  // Arena 2 opens its own songs and those before it, solo mode puts the newest arena first, and
  // what remains is the songs of later arenas. A name that is not listed counts as the last arena
  // in solo mode, but as the first in GetUnlockSongByArena.
  EXPECT_EQ(Remote::GetAllAvailableSong("Arena 2"), "3,4,39");
  EXPECT_EQ(Remote::GetAllSongSoloMode("Arena 7"), "5,39,3,4");
  EXPECT_EQ(Remote::GetRemainSongArena("Arena 1"), "39,5");
  EXPECT_EQ(Remote::GetRemainSongArena("Arena 3"), "");
  EXPECT_EQ(Remote::GetUnlockSongByArena("Arena 6"), "3,4");

  CurrentSave().arenaID = "Arena 2";
  // The out value is the arena's index from 0, or -1 for a song in no arena. Song 5 is found at 2
  // but stays closed to a player in Arena 2.
  for (const auto& [song, arena, isOpen] : {std::tuple{3, 0, true}, {39, 1, true}, {5, 2, false}, {9, -1, false}}) {
    int found = 0;
    EXPECT_EQ(Remote::CheckSongAvailable(song, found), isOpen) << song;
    EXPECT_EQ(found, arena) << song;
  }
}

TEST_F(RemoteConfigManagerTest, FetchedValuesReplaceTheDefaultsUnlessTheyAreBad) {
  // Each value is judged alone. Empty text and broken JSON leave the default, and one wrong type
  // rejects the whole record: asia is text, so eu stays 2 and does not become 9. A record that
  // merely lacks a field is taken, as config_cancel_pvp shows.
  platform.Files().Replace("remote-config.json", R"({
      "config_ads": "", "config_daily_login": "{", "config_time_zone": {"asia": "east", "eu": 9},
      "config_cancel_pvp": {"countdownEnable": 7}, "config_snap_note": false, "config_tutorial": "1-2",
      "config_tester": "friend"})");
  Fetch();

  EXPECT_TRUE(manager.isInit);
  EXPECT_EQ(Remote::configAds.timeInterval, 30);
  EXPECT_EQ(Remote::configDailyLogin.DailyLoginRewards.size(), 3U);
  EXPECT_EQ(Remote::configTimeZone.eu, 2);
  EXPECT_EQ(Remote::configCancelPvp.countdownEnable, 7);
  EXPECT_FALSE(Remote::configCancelPvp.isEnable);
  EXPECT_FALSE(Remote::configSnapNote);
  EXPECT_EQ(Remote::configTutorial.size(), 6U);
  EXPECT_EQ(Remote::configTester, "friend," + platform.Device().id);
}

TEST_F(RemoteConfigManagerTest, APaidUserGetsThePaidSongs) {
  platform.Settings().SetString("USER_SEGMENT", "paid_user");
  Fetch();
  EXPECT_EQ(Remote::configStartSong, "195,155,196,146,159");
  EXPECT_EQ(Remote::configTutorialSong, "602");
  EXPECT_THAT(Remote::GetUnlockSongByArena("Arena 1"), testing::StartsWith("142,"));
}

TEST_F(RemoteConfigManagerTest, TheLocalHostAlwaysHasASeasonRunning) {
  const auto seasonAt = [](DateTime time) -> std::string {
    for (const auto& season : Remote::configNewSeasonalEvent.lsSeasonals) {
      const DateTime start = DateTime::Parse(season.startTime).value();
      // A season holds its start but not its end, so at a handover only the later of two
      // neighbours matches.
      if (start <= time && time < start.AddHours(season.duration)) return season.id + " " + season.title;
    }
    return "none";
  };
  // The date, its season, and the season half a day earlier.
  const std::tuple<DateTime, const char*, const char*> cases[] = {
      {DateTime(2026, 6, 1), "139 Rhythm Waves", "139 Rhythm Waves"},
      {DateTime(2026, 7, 1), "141 Steady Beats", "141 Steady Beats"},
      {DateTime(2026, 8, 9), "144 Open Echoes", "143 Rhythm Waves"},
      {DateTime(2040, 1, 1), "493 Steady Beats", "493 Steady Beats"},
  };
  // On 9 August 2026 season 144 began within the last twelve hours, so half a day back the answer
  // is still 143. The look 300 days ahead shows that one fetch lists seasons far beyond the
  // current one.
  for (const auto& [now, running, earlier] : cases) {
    clock->Set(now);
    Fetch();
    EXPECT_EQ(seasonAt(now), running);
    EXPECT_EQ(seasonAt(now.AddHours(-12)), earlier);
    EXPECT_NE(seasonAt(now.AddDays(300)), "none");
  }
}

TEST_F(RemoteConfigManagerTest, AValueIsPickedByTheSegment) {
  // CPC resolves to the segment stored under paid_user. An empty entry there gives way to
  // fallback, and with neither key, or with broken JSON, the caller's c is returned.
  Remote::acquisitionSegment = Remote::ResolveSegment("", "CPC");
  const std::pair<const char*, const char*> cases[] = {{R"({"paid_user": "a", "fallback": "b"})", "a"},
                                                       {R"({"paid_user": "", "fallback": "b"})", "b"},
                                                       {R"({"organic": "a"})", "c"},
                                                       {"{", "c"}};
  for (const auto& [json, value] : cases) EXPECT_EQ(Remote::GetValueBySegment(json, "c"), value) << json;
}

}  // namespace
}  // namespace qv
