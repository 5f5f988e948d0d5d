/*
 * Plays scripted sessions on a disk that can be made to fail, or in a folder with damaged files,
 * and checks what the player is told about the save. For a failing disk the order matters: the
 * session starts on a working disk, the disk then fails, and a save has to be tried before there
 * is anything to tell. For damaged files the folder outlives the sessions, so that one launch can
 * spoil what the next one reads.
 */
#include "game/app/SaveNotice.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/Session.h"
#include "drive/View.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

/// A game whose disk fills once `start` has run, and whose next save fails for it.
struct FilledDisk {
  // The disk is handed over before the first Run, and it fails only after `start`, so the start
  // itself can still write. The explicit Save makes the failure happen now and not at some later
  // save.
  explicit FilledDisk(std::string_view start) {
    session.disk = disk;
    session.Run(start);
    disk->FailAll(ENOSPC);
    GameSaveManager::Save();
  }

  // Declared before `session`, so it is built first and destroyed last. The tests keep this handle
  // to mend the disk while the session runs.
  std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
  drive::Session session;
};

TEST(SaveNoticeTest, SaysWhyProgressIsNotSavedWithoutStoppingPlayAndGoesOnceItIs) {
  const struct {
    int error;
    WriteFault fault;
  } cases[] = {
      {ENOSPC, WriteFault::DiskFull},
      {EROFS, WriteFault::ReadOnly},
      {ENOTDIR, WriteFault::InTheWay},
      {EIO, WriteFault::Other},
  };
  // Each pass has a session and a disk of its own, so a notice left by one error cannot satisfy
  // the next.
  for (const auto& [error, fault] : cases) {
    const std::string notice = SaveNotice::TextOf(fault);
    SCOPED_TRACE(notice);
    const auto disk = std::make_shared<FaultyDisk>();
    drive::Session session;
    session.disk = disk;
    session.Run("set midgame\n set save Gem 10\n until started\n expect screen UIMainMenu");
    session.Run(fmt::format("expect no text \"{}\"", notice));

    // Gem goes from 10 to 20 in memory while the disk refuses it. After Mend the test calls no
    // Save of its own, so "expect disk Gem 20" holds only if the game tries again by itself within
    // the 6 seconds.
    disk->FailAll(error);
    CurrentSave().Gem = 20;
    GameSaveManager::Save();
    session.Run(fmt::format("wait 1\n expect text \"{}\"\n tap \"Cards\"\n until screen UICardCollection", notice));
    // It makes way, and comes back when asked.
    session.Run(fmt::format("wait 10\n expect no text \"{}\"\n tap node SaveWarning\n wait 1\n expect text \"{}\"",
                            notice, notice));

    disk->Mend();
    session.Run(fmt::format("wait 6\n expect no text \"{}\"\n expect disk Gem 20", notice));
  }
}

// The match has to accept 8 notes with the notice on screen, and the notice has to go without the
// match being left.
TEST(SaveNoticeTest, ShowsInAMatchThatPlaysOnBelowIt) {
  const std::string notice = SaveNotice::TextOf(WriteFault::DiskFull);
  FilledDisk game("set midgame\n enter solo 1001\n wait 2");
  drive::Session& session = game.session;
  session.Run(fmt::format("wait 1\n expect scene Gameplay\n expect text \"{}\"\n play 0 keys notes 8", notice));
  game.disk->Mend();
  session.Run(fmt::format("wait 6\n expect no text \"{}\"", notice));
}

// Rectangles are x, y, width, height. The comparisons are strict, so neighbours that only touch do
// not overlap: with x 0 and width 10 against x 10, the test 10 < 0 + 10 is false.
bool Overlap(const std::vector<int>& a, const std::vector<int>& b) {
  return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

TEST(SaveNoticeTest, ItsWarningCoversNoControlOrTextOfTheScreensUnderIt) {
  const std::pair<const char*, const char*> moments[] = {
      {"hub", "wait 1"},
      {"shop", "tap \"Shop\"\n wait 2"},
      {"shop scrolled to its gems", "tap \"Shop\"\n wait 1\n drag 540 1400 540 700 0.5\n wait 2"},
      {"cards", "tap \"Cards\"\n wait 2"},
      {"song", "enter solo 1001\n wait 8"},
      {"daily reward", "tap \"Daily\"\n wait 2"},
  };
  for (const auto& [name, steps] : moments) {
    SCOPED_TRACE(name);
    FilledDisk game("set midgame\n until started\n until screen UIMainMenu");
    // After 10 seconds the sheet with the text has made way and the small SaveWarning button is
    // left, which is what gets measured here.
    game.session.Run(std::string("wait 10\n") + steps);
    const drive::View view = drive::View::Now();
    const auto isWarning = [](const drive::ViewItem& item) { return item.path.ends_with("SaveWarning"); };
    const auto warning = std::ranges::find_if(view.buttons, isWarning);
    // Without this stop, a missing warning would have the loops below dereference the end
    // iterator.
    ASSERT_NE(warning, view.buttons.end());
    for (const auto& items : {view.labels, view.buttons}) {
      for (const drive::ViewItem& item : items) {
        // The notice's own items are left out, since the warning is among the buttons and would
        // overlap itself.
        if (item.path.find("/SaveNotice/") == std::string::npos)
          EXPECT_FALSE(Overlap(warning->rect, item.rect)) << item.path;
      }
    }
  }
}

TEST(SaveNoticeTest, ItsSheetMakesWayForAPopupsTitleWhereTheBottomIsClear) {
  const std::pair<const char*, const char*> popups[] = {
      // Opened over the sheet, which is already being read.
      {"daily reward", "tap \"Daily\"\n until screen UIDailyReward"},
      {"online bonus", "show UIOnlineBonus"},
      {"starter pack", "show UIOfferStarterPack"},
      {"reward trail", "show UIOfferAdTrail"},
      {"special offer", "show UISpecialOfferCard"},
  };
  // The popup is opened at once, with no wait for the sheet to fold away, so that both are on
  // screen when "expect legible" looks.
  for (const auto& [name, steps] : popups) {
    SCOPED_TRACE(name);
    FilledDisk game("set midgame\n until started\n until screen UIMainMenu");
    game.session.Run(fmt::format("{}\n wait 1\n expect text \"{}\"\n expect legible", steps,
                                 SaveNotice::TextOf(WriteFault::DiskFull)));
  }
}

/// A played save in a folder of its own, launched anew for each script.
class PlayedFolder {
 public:
  PlayedFolder() { Launch("set midgame\n until started\n wait 1"); }

  /// What is still to be told of after the script.
  std::vector<std::string> Launch(std::string_view lines) const {
    // Every launch gets a new session, and only the folder carries anything over. The list is read
    // while that session still exists, since the return value is made before the locals are
    // destroyed.
    drive::Session session;
    session.options.game.dataDir = folder_.Path();
    session.Run(lines);
    return GameSaveManager::Unreadable();
  }
  /// Leaves the file damaged past mending: neither the journal nor the spares hold it.
  void Damage(const std::string& file, std::string_view text) const {
    std::ofstream(PathOf(file)) << text;
    for (const char* copies : {"SaveData.journal", "SaveData.last"})
      std::filesystem::remove_all(folder_.Path() + "/" + copies);
  }
  std::string PathOf(const std::string& file) const { return folder_.Path() + "/SaveData/" + file; }

 private:
  TempFolder folder_;
};

TEST(SaveNoticeTest, SaysOnceWhatOfTheSaveCouldNotBeReadEvenToAPlayerWhoQuitsFirst) {
  const PlayedFolder folder;
  folder.Damage("Card.json", "\x93\x01junk");
  // This one is JSON that breaks off before its closing brace, while Card.json above is not JSON
  // at all. Both have to count as unreadable.
  folder.Damage("Currency.json", R"({"Coin": 12)");

  // This script ends before the menu has shown the notice, so the next launch must still have it
  // to tell. Currency comes first although Card was damaged first: the order is not that of the
  // damage.
  EXPECT_EQ(folder.Launch("wait 1"), (std::vector<std::string>{"Currency", "Card"}));
  // Over the menu, and only there.
  folder.Launch(
      "expect no text \"Save damaged\"\n until started\n wait 3\n expect text \"Save damaged\"\n tap \"OK\"\n expect "
      "no text \"Save damaged\"");
  // The OK of the launch before settles the matter, so the list is empty and nothing is shown
  // again.
  EXPECT_TRUE(folder.Launch("until started\n wait 1\n expect no text \"Save damaged\"").empty());
}

TEST(SaveNoticeTest, WaitsUntilTheHubsOwnPopupsHaveClosed) {
  const PlayedFolder folder;
  folder.Damage("Card.json", "\x93\x01junk");
  // A new day's reward, which the hub opens by itself.
  nlohmann::json dates = nlohmann::json::parse(std::ifstream(folder.PathOf("DateTime save.json")));
  // Only this flag changes and the rest of the file is written back as it was. Damage has already
  // removed the journal and the spares, so no copy there holds the old value.
  dates["isShowDailyReward"] = true;
  std::ofstream(folder.PathOf("DateTime save.json")) << dates.dump();

  folder.Launch(
      "until started\n until screen UIDailyReward\n wait 4\n expect no text \"Save damaged\"\n tap node \"Close\"\n "
      "wait "
      "3\n expect text \"Save damaged\"");
}

}  // namespace
}  // namespace qv
