/*
 * Drives whole launches of the game by script and checks the way from the loading scene to the
 * menu, the first lesson or a match, including what happens when the network, a download or a
 * settings file fails. A script sets up the world, waits in game time and expects screens, and the
 * test then reads the live objects, the save, the stored files or the reported events. Trouble is
 * often switched on only after the start, so that it hits the step under test. A few tests call
 * plain functions without a session.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "drive/Session.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/AppRoot.h"
#include "game/app/LoadingScene.h"
#include "game/app/PermissionPrompt.h"
#include "game/data/chart/SongItem.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/menu/loading/UILoading.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/services/notifications/NotificationController.h"
#include "platform/clock/WallClock.h"
#include "platform/device/AndroidChipsetInfo.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/settings/SettingsStore.h"
#include "support/Letters.h"
#include "support/Reported.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

// Compared as a whole set, so a run must show each of these rows, the empty one too, and nothing
// else.
const std::set<std::string> kEveryRowOfDots{"", ".", "..", "..."};

TEST(Onboarding, TheGroupOfThePlayCountIsTakenOutAndTheListStaysWellFormed) {
  // The count picks a group by position, starting at 1: a count of 2 takes out "101" and leaves
  // "100-103" with a single hyphen. Counts 0 and 4 point at no group and leave the list whole.
  const std::pair<int, const char*> cases[] = {
      {0, "100-101-103"}, {1, "101-103"}, {2, "100-103"}, {3, "100-101"}, {4, "100-101-103"}};
  for (const auto& [count, left] : cases) EXPECT_EQ(WithoutCurrentOnboarding("100-101-103", count), left);
}

TEST(LowDevice, HasLittleMemoryAndAListedChipset) {
  const std::string listed = AndroidChipsetInfo::MapChipset("sc9832e");
  // 3072 still counts as little memory and 3073 does not. The chipset must be listed as well, so
  // little memory alone is not enough.
  EXPECT_TRUE(IsLowDevice(3072, listed));
  EXPECT_FALSE(IsLowDevice(3073, listed));
  EXPECT_FALSE(IsLowDevice(3072, AndroidChipsetInfo::MapChipset("SM8550")));
  // Spaces around the name and its letter case do not matter for the lookup. A name such as "qcom"
  // that has no entry comes back unchanged.
  EXPECT_EQ(AndroidChipsetInfo::MapChipset(" mt6769v/cz "), "MEDIATEK MT6769V/CU HELIO G80");
  EXPECT_EQ(AndroidChipsetInfo::MapChipset("qcom"), "qcom");
}

TEST(DeviceId, ATesterStaysOneWhenItsSettingsAreLost) {
  for (const bool isListedByTheLocalHost : {false, true}) {
    SCOPED_TRACE(isListedByTheLocalHost ? "listed by the local host" : "listed by the hub");
    const TempFolder folder;
    std::string id;
    {
      // The inner block ends the first session before the settings file is overwritten, so the
      // second launch is the one that meets the damage.
      drive::Session first;
      first.options.game = {.dataDir = folder.Path(), .tester = isListedByTheLocalHost};
      first.Run("set midgame\n until started");
      id = CurrentSave().uuID;
    }
    // Broken off in the middle of a value, so no id can be read from it. The second launch must
    // get the id from the save, or the tester would turn into a new player.
    std::ofstream(folder.Path() + "/settings.json") << R"({"DeviceId": "6)";

    drive::Session second;
    second.options.game = {.dataDir = folder.Path(), .tester = isListedByTheLocalHost};
    // The hub's list names the id of the first session, so USER_TYPE becomes "test" only if the
    // second launch has kept that id.
    if (!isListedByTheLocalHost) second.Run("set remote config_tester " + id);
    second.Run("until started");
    EXPECT_EQ(CurrentSave().uuID, id);
    EXPECT_EQ(Platform::Get().Settings().GetString("USER_TYPE"), "test");
  }
}

class StartUpTest : public testing::Test {
 protected:
  // Builds a new NotificationCenter over the platform's files, so the tests see what was stored
  // and not what the running game holds in memory.
  static NotificationState Stored() { return NotificationCenter(Platform::Get().Files()).State(); }

  // Counted from the session's own clock, in minutes. An index past the stored reminders throws
  // from at() and does not read beyond them.
  static double MinutesToReminder(int index) {
    return DateTime::Parse(Stored().scheduled.at(index).fireTime)->SecondsSince(Platform::Get().Clock().LocalNow()) /
           60;
  }

  /// Reaches the menu and leaves it for a song that must be downloaded.
  void LeaveForBundledSong(const std::string& trouble) {
    // The trouble comes after "until started", so the start itself runs in a sound world and only
    // the song's download is hit.
    session.Run("set midgame\n until started\n" + trouble + "\n show UILoading");
  }

  drive::Session session;
};

TEST_F(StartUpTest, AColdStartGoesIntoTheFirstLessonInSeasonAndInItsRegion) {
  // Bounds the start from both sides: it is still loading after 7.5 seconds and must be done
  // within 3 more.
  session.Run("wait 7.5\n expect scene Loading\n until started 3\n expect scene Gameplay");
  session.Run("expect save isTutorial true\n expect save regionGroup \"US\"");
  EXPECT_TRUE(RemoteConfigManager::seasonalEventData);
  EXPECT_EQ(Reported("analytics", "game_start").size(), 1u);
  // This player is no tester, so there is no log, and a console command is refused with an
  // exception.
  EXPECT_FALSE(Log::IsEnabled());
  EXPECT_ANY_THROW(session.Run("console \"gem 5\""));
}

TEST_F(StartUpTest, TheSettingsPickThePictureAndThePaidSongsEvenWithoutAHost) {
  // Registered before Run, so that the setting is there by the time the loading scene picks its
  // picture. Event 6 shows the special picture at index 1 in place of the default.
  session.OnceReady([] { Platform::Get().Settings().SetInt("Event", 6); });
  session.options.game.host = "http://127.0.0.1:1";
  session.Run("set midgame\n wait 1");
  Platform::Get().Settings().SetString("USER_SEGMENT", "paid_user");
  const LoadingScene& screen = *Scenes::Find<LoadingScene>();
  EXPECT_TRUE(screen.lsBGSpecials[1]->IsActive());
  EXPECT_FALSE(screen.goBgDefault->IsActive());
  session.Run("until started\n expect screen UIMainMenu");
  // With no host to answer there is no event data, yet the song list for paying users is still
  // set.
  EXPECT_FALSE(RemoteConfigManager::seasonalEventData);
  EXPECT_EQ(RemoteConfigManager::configSoloSong, "142,143,144");
}

// Song 602 starts even offline, while 601 needs its download and otherwise gives way to 501, as
// does a value that is not a number. The time limits grow with the trouble: 11 seconds where
// nothing is waited for, 14 for failing downloads, and 71 for a stalled one, a minute more.
TEST(TutorialSong, OneThatCannotBeHadGivesWayToThePackedOne) {
  const struct {
    const char* remoteSong;
    const char* world;
    int startsWithin;
    int idSong;
  } cases[] = {
      {"602", "set online off", 11, 602},
      {"601", "", 11, 601},
      {"soon", "", 11, 501},
      {"601", "set online off", 11, 501},
      {"601", "set downloads fail", 14, 501},
      {"601", "set downloads stall", 71, 501},
  };
  for (const auto& [remoteSong, world, startsWithin, idSong] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", remoteSong, world));
    drive::Session session;
    session.Run(
        fmt::format("set remote config_tutorial_song \"{}\"\n {}\n until started {}", remoteSong, world, startsWithin));
    // Downloads work again from here, so a late result or message from the abandoned attempt would
    // have its chance to show up.
    session.Run("set downloads ok\n wait 1\n expect no screen UIInfoText");
    // The save and the match each hold the song, and the two must agree.
    EXPECT_EQ(CurrentSave().idSongGameplay, idSong);
    EXPECT_EQ(GameController::Find()->songManager->defaultSong->songID, idSong);
  }
}

TEST_F(StartUpTest, ConsoleCommandsKeepTheSaveInRange) {
  session.Run("options --tester\n set midgame\n set save isRemoveAds true\n set save Gem 0\n until started");
  Log::SetEnabled(false);
  session.Run("expect save isRemoveAds false");
  // Numbers out of range end at the nearest limit: league 99 gives 11 and league -3 gives 0. The
  // rows share one session and their order counts, as "win" expects the 40 gems that the "GEM  40"
  // row set. That row also shows that capitals and double spaces are accepted.
  const std::pair<const char*, const char*> cases[] = {
      {"unlock 0", "arenaID \"Arena 1\""},
      {"unlock 12", "arenaID \"Arena 7\""},
      {"league 99", "indexLeague 11"},
      {"league -3", "indexLeague 0"},
      {"char 9", "numberCardUnlock 5"},
      {"char -2", "numberCardUnlock 0"},
      {"GEM  40", "Gem 40"},
      {"autoplay true", "isAutoPlay true"},
      {"win", "Gem 40"},
      {"card Ovy_34_SR1 3", "dictCharacterUnlockedDatas.Ovy_34_SR1.level > 0"},
  };
  for (const auto& [line, field] : cases)
    EXPECT_NO_THROW(session.Run(fmt::format("console \"{}\"\n expect save {}", line, field))) << line;
  // Each of these must throw and change nothing. If "gem 1 2" took its first number before
  // complaining, the check for 40 gems below would fail.
  for (const char* line : {"gem", "gem many", "gem 1 2", "autoplay maybe", "gems 1"}) {
    EXPECT_ANY_THROW(session.Run(fmt::format("console \"{}\"", line))) << line;
  }
  // The disk still has the 0 from before the start, so the 40 gems so far exist in memory only.
  session.Run("expect save Gem 40\n expect disk Gem 0");
}

TEST_F(StartUpTest, ABattleThatLosesItsConnectionCanOnlyBeLeft) {
  session.Run("set midgame\n enter battle 1001\n wait 20\n set online off\n until screen UINoInternet");
  // The connection is back for 3 seconds before the check, and still no Retry is offered: a battle
  // once lost cannot be resumed.
  session.Run("set online on\n wait 3\n expect no text \"Retry\"\n tap \"Quit\"\n expect no screen UINoInternet");
  EXPECT_TRUE(GameController::Find()->isDisconnected);
  EXPECT_TRUE(GameController::Find()->forceQuitGame);
}

TEST_F(StartUpTest, LeavingReplacesTheReminders) {
  // Focus is lost twice on purpose. If leaving added reminders to the earlier ones, twice as many
  // as the entries would be stored.
  session.Run("set midgame\n wait 1\n set focus off\n set focus on\n set focus off");
  const std::vector<NotificationConfigData>& entries = NotificationConfig::Instance()->lstNotify;
  ASSERT_EQ(Stored().scheduled.size(), entries.size());
  EXPECT_EQ(Stored().groups.size(), 1u);
  // An entry's time is in hours, so a time of 2 would mean 120 minutes. The tolerance of 0.1
  // minutes allows for 6 seconds.
  EXPECT_NEAR(MinutesToReminder(1), entries[1].time * 60, 0.1);
  EXPECT_THAT(entries[1].title, testing::Contains(Stored().scheduled[1].title));

  // With these two values changed and the update forced, the next leave plans the same reminder 2
  // minutes ahead and takes its title from `titleReplace`.
  CurrentSave().countStartNewFeature = -1;
  RemoteConfigManager::configTester = CurrentSave().uuID;
  NotificationController::Instance()->ForceUpdateNotification();
  session.Run("set focus on\n set focus off");
  EXPECT_NEAR(MinutesToReminder(1), 2, 0.1);
  EXPECT_THAT(entries[1].titleReplace, testing::Contains(Stored().scheduled[1].title));
}

TEST(NotificationQuestion, WaitsForTheHubWithNothingOverItOnceTheLessonsAreOver) {
  // Only the settled hub counts as calm. Each other row has one thing in the way: the lesson, a
  // screen over the hub, another tab, a download or a match.
  const std::pair<const char*, bool> moments[] = {
      {"until text \"TAP NOW!\"", false},
      {"set midgame\n until started\n wait 2", true},
      {"set midgame\n until started\n show UISetting", false},
      {"set midgame\n until started\n tap \"Shop\"", false},
      {"set midgame\n until started\n show UILoading", false},
      {"set midgame\n enter solo 1001\n wait 2", false},
  };
  for (const auto& [steps, isCalm] : moments) {
    drive::Session session;
    session.Run(steps);
    EXPECT_EQ(PermissionPrompt::IsCalm(), isCalm) << steps;
  }
}

TEST(NotificationQuestion, WaitsUntilTheNoticeOfADamagedSaveHasBeenRead) {
  const TempFolder folder;
  const auto launch = [&] {
    auto session = std::make_unique<drive::Session>();
    session->options.game.dataDir = folder.Path();
    return session;
  };
  // The session is a temporary that is destroyed at the end of this statement, so it has closed
  // before the files below are damaged.
  launch()->Run("set midgame\n until started\n wait 1");
  std::ofstream(folder.Path() + "/SaveData/Card.json") << "\x93\x01junk";
  for (const char* copies : {"SaveData.journal", "SaveData.last"})
    std::filesystem::remove_all(folder.Path() + "/" + copies);

  const auto session = launch();
  session->Run("until started\n until text \"Save damaged\"\n wait 2");
  // The hub is up and the lessons are over, so the open notice is what holds the question back.
  // Closing it is all that changes before the next check.
  EXPECT_FALSE(PermissionPrompt::IsCalm());
  session->Run("tap \"OK\"\n wait 2");
  EXPECT_TRUE(PermissionPrompt::IsCalm());
}

TEST_F(StartUpTest, TheNotificationQuestionIsAskedAtStartAndWaitsOutTheFirstLesson) {
  session.Run("until text \"TAP NOW!\"\n wait 20\n expect no text \"Allow Quavelo to send notifications?\"");
  // The question has been asked but is kept off the screen. As nobody has answered, the stored
  // permission is still NotRequested.
  EXPECT_TRUE(Platform::Get().Notifications().IsPrompting());
  EXPECT_EQ(Stored().permission, NotificationPermission::NotRequested);
}

TEST_F(StartUpTest, ADownloadCanBeCancelled) {
  LeaveForBundledSong("set downloads stall");
  // Downloads work again after the cancel, and 3 seconds later the menu is still there, so a
  // cancelled download does not go on and open its song.
  session.Run(
      "wait 3\n tap \"Cancel\"\n expect no screen UILoading\n set downloads ok\n wait 3\n expect scene MainMenu");
  const std::vector<EventLine> cancels = Reported("analytics", "pve_cancel");
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0]["song_id"], CurrentSave().idSongGameplay);
}

TEST_F(StartUpTest, ASongThatIsNotCachedAsksForTheConnectionWhileOffline) {
  LeaveForBundledSong("set online off");
  // The prompt for the connection closes by itself once the network is back, without a tap, and
  // the download screen under it can still be cancelled.
  session.Run("expect screen UINoInternet\n set online on\n until no screen UINoInternet 2");
  session.Run("tap \"Cancel\"\n expect screen UIMainMenu");
}

TEST_F(StartUpTest, AFailedDownloadFillsNoBarAndItsWordsStayStillAsTheDotsGrow) {
  LeaveForBundledSong("set downloads fail");
  const UILoading& loading = *Screens()->FindUIVisible<UILoading>(UIIndex::UILoading);
  // One step lets the screen take its first layout before the start of the words is measured.
  session.Step();
  const Vec2 start = InkStart(*loading.txtLoading);
  std::set<std::string> dots;
  // Every attempt and two rounds of the dots.
  for (int step = 0; step < 12; ++step) {
    // Twelve waits of half a second make 6 seconds. The dots have a label of their own, so the
    // words must keep both their text and their left edge while the dots change.
    session.Wait(0.5);
    dots.insert(loading.txtLoadingDots->GetText());
    EXPECT_EQ(loading.txtLoading->GetText(), "Please wait while we finish the download");
    EXPECT_EQ(InkStart(*loading.txtLoading), start);
    EXPECT_EQ(loading.imgLoading->FillAmount(), 0);
  }
  EXPECT_EQ(dots, kEveryRowOfDots);
}

TEST_F(StartUpTest, TheStartUpsWordStaysStillAsItsDotsGrow) {
  session.Run("set midgame\n wait 0.2");
  const LoadingScene& screen = *Scenes::Find<LoadingScene>();
  const Label& words = *screen.lsTxtLoadings.at(0);
  const Vec2 start = InkStart(words);
  std::set<std::string> dots;
  // Eight waits of half a second make 4 seconds, time enough for all four rows of dots to be seen.
  for (int step = 0; step < 8; ++step) {
    session.Wait(0.5);
    dots.insert(screen.lsTxtLoadingDots.at(0)->GetText());
    EXPECT_EQ(words.GetText(), "Loading");
    EXPECT_EQ(InkStart(words), start);
  }
  EXPECT_EQ(dots, kEveryRowOfDots);
}

TEST_F(StartUpTest, ADownloadThatTakesAMinuteEndsInItsNotice) {
  LeaveForBundledSong("set downloads stall");
  // Pins the time limit between 59 and 62 seconds. The notice must not come early, when a slow
  // download might still finish.
  session.Run("wait 59\n expect no screen UIErrorDownloadContent\n until screen UIErrorDownloadContent 3");
  session.Run("expect text \"Check your connection, or pick another song for now.\"");
  // Once the time is up the song is given up for good: working downloads do not lead into the
  // match, and OK returns to the menu.
  session.Run("set downloads ok\n wait 3\n tap \"OK\"\n expect no screen UILoading\n expect scene MainMenu");
  EXPECT_EQ(Reported("analytics", "timeout").at(0)["mode"], "PVE");
}

TEST_F(StartUpTest, ADownloadedSongLeadsIntoTheMatchAndTheMenuIsUnloaded) {
  LeaveForBundledSong("");
  // The short wait after the scene appears gives the menu time to be unloaded before the scenes
  // are counted.
  session.Run("until scene Gameplay 3\n wait 0.1");
  // The bundle must be in the files under the name that the remote config gives for the song being
  // played.
  EXPECT_TRUE(
      Platform::Get().Files().Exists(RemoteConfigManager::GetSongBundleData(CurrentSave().idSongGameplay)->nameBundle));
  EXPECT_EQ(Scenes::Loaded().size(), 2u);
}

}  // namespace
}  // namespace qv
