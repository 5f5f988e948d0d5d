/*
 * Checks that the player's progress survives failed writes, kills, power cuts and damaged files.
 * Saves go to one file per group in SaveData, with a journal in SaveData.journal and a spare copy
 * in SaveData.last to rebuild from. A typical test changes the save, arms a fault on the simulated
 * disk, saves, kills the game, launches it again and compares what came back. Pending flushes must
 * end before a fault is armed, or work left from an earlier save would take the blow. Rounds in
 * one test mostly share a player, so expected counts are relative to the start of the round.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/GameVersion.h"
#include "game/data/save/SaveManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/files/FileSet.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using Fault = FaultyDisk::Fault;
using Json = nlohmann::ordered_json;

// Adds a purchase that touches three groups at once, and a way to stop the game without a proper
// exit. Coins are tied to packs bought, so a test that changes coins otherwise cannot rely on
// Purchases.
class SaveStoreTest : public GameFixture {
 protected:
  /// Changes three groups that only make sense together.
  static void Buy() {
    GameSave& save = CurrentSave();
    save.Coin -= 1;
    save.lsPackNumbers[0] += 1;
    save.lsProductIdBoughts.push_back("pack");
  }
  // Returns the packs bought after checking that coins and product ids tell the same story: two
  // purchases leave 498 coins, 2 packs and 2 ids. A save restored by halves fails here. The checks
  // are EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
  static int Purchases() {
    const GameSave& save = CurrentSave();
    EXPECT_EQ(save.Coin, kStartingCoins - save.lsPackNumbers[0]);
    EXPECT_EQ(save.lsProductIdBoughts.size(), save.lsPackNumbers[0]);
    return save.lsPackNumbers[0];
  }
  // Save can return with flushing still to do. This blocks until it is over, so that disk
  // operations can be counted from a known point.
  void WaitForFlush() { platform->Files().Set(GameSaveManager::kFolder).WaitForFlush(); }
  /// Ends the game with no clean-up.
  void Kill() {
    // Earlier flushes finish first, as the kill is meant to lose only what Quit would write. The
    // disk then stops at its next operation, and it is mended last so that the following launch
    // can write again.
    WaitForFlush();
    disk->Arm(Fault::Stop, 0);
    Quit();
    disk->Mend();
  }
  // Reads the file itself and not the save in memory, so it shows what is on disk. The ordered
  // JSON keeps the fields as written, which lets a test compare the dumped text.
  Json Stored(const std::string& group) { return Json::parse(files.Read("SaveData/" + group + ".json").value()); }
};

TEST_F(SaveStoreTest, StoresEachGroupInItsOwnFileAndWritesOnlyWhatChanged) {
  EXPECT_EQ(files.List("SaveData").size(), 22);
  EXPECT_EQ(Stored("Currency").dump(), R"({"Coin":500,"Gem":0,"AdTicket":0,"playTime":0.0,"indexFreeAdTicket":0})");

  CurrentSave().SaveCompletedSong({.idSong = 12, .songType = SongType::Hard});
  ASSERT_TRUE(GameSaveManager::Save());
  EXPECT_EQ(files.Read("SaveData/Version.txt"), kGameVersion);
  EXPECT_EQ(Stored("Song Data")["dictSongCompletedDatas"]["12"]["songType"], 1);

  // Changes only the line ends of a file the game wrote. The next save must see no difference,
  // which the first logged line confirms.
  files.Replace("SaveData/Rating.json", Replace(*files.Read("SaveData/Rating.json"), "\n", "\r\n"));
  std::vector<std::string> lines;
  const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  GameSaveManager::Save();
  CurrentSave().dictSongCompletedDatas[12]->scoreSong = 900;
  GameSaveManager::Save();
  EXPECT_THAT(lines, testing::ElementsAre("⚙️ No changes detected — skipped writing files",
                                          "💾 Saved updated group: Song Data", testing::StartsWith("✅")));

  Relaunch();
  EXPECT_EQ(CurrentSave().lsSongCompeletedDatas.at(0)->scoreSong, 900);
  EXPECT_EQ(CurrentSave().lsSongCompeletedDatas.at(0), CurrentSave().dictSongCompletedDatas.at(12));
}

// Moves the fault one disk operation later each round, from 0 until a round ends without it, so
// the save and its flush are cut at each step they take. After the launch the purchase must be
// there whole or not at all.
TEST_F(SaveStoreTest, WhateverInterruptsASaveTheNextLaunchFindsAllOfItOrNone) {
  using Loss = std::function<bool(const std::string&)>;
  // Builds the rule for what a power cut loses: of the data not yet flushed, the paths that
  // contain the given part.
  const auto only = [](const char* part) { return [part](const std::string& path) { return Contains(path, part); }; };
  const struct {
    const char* name;
    Fault fault;
    Loss powerCut;
  } cases[] = {
      {"a failed write", Fault::Fail},
      {"a kill", Fault::Stop},
      {"a power cut that loses everything", Fault::Stop, only("")},
      {"a power cut that loses the journal", Fault::Stop, only(".journal")},
      {"a power cut that loses one group", Fault::Stop, only("Offer.json")},
  };
  for (const auto& [name, fault, powerCut] : cases) {
    int operation = 0;
    for (bool hasStruck = true; hasStruck; ++operation) {
      SCOPED_TRACE(fmt::format("{} at operation {}", name, operation));
      const int before = Purchases();
      WaitForFlush();
      Buy();
      disk->Arm(fault, operation);
      const bool isSaved = GameSaveManager::Save();
      WaitForFlush();
      // Must be read before Kill, which arms the disk again for its own stop.
      hasStruck = disk->HasStruck();
      Kill();
      if (powerCut) disk->CutPower(powerCut);

      Launch();
      // A save that returned true must last through a failed write or a kill. Only a power cut
      // after the fault struck may still take it, as the flush may not have been finished.
      const bool isPromised = isSaved && (!powerCut || !hasStruck);
      // With 4 packs before, a promised purchase must give 5, while one not promised may give 4 or
      // 5.
      EXPECT_THAT(Purchases(), testing::AnyOf(before + 1, isPromised ? before + 1 : before));
      EXPECT_EQ(Stored("Currency")["Coin"], CurrentSave().Coin);
    }
    // Guards against a fault that does not strike, which would end the loop at once and prove
    // nothing.
    EXPECT_GT(operation, 10);
  }
}

TEST_F(SaveStoreTest, AFailedSaveIsReportedAndMadeGoodByTheNext) {
  // Has no end condition of its own: it stops at the first operation late enough for Save to
  // succeed, which must come after at least seven rounds of failure.
  for (int operation = 0;; ++operation) {
    const int before = Purchases();
    WaitForFlush();
    Buy();
    disk->Arm(Fault::Fail, operation);
    const bool isSaved = GameSaveManager::Save();
    WaitForFlush();
    disk->Mend();
    if (isSaved) {
      EXPECT_GT(operation, 6);
      break;
    }
    // Nothing has changed since the failed attempt, so this save must still know what it owes. The
    // kill after it proves that the result is on disk and not just in memory.
    EXPECT_TRUE(GameSaveManager::Save());
    EXPECT_EQ(Stored("Pack Gacha")["lsPackNumbers"][0], before + 1);
    Kill();
    Launch();
    EXPECT_EQ(Purchases(), before + 1);
  }
}

TEST_F(SaveStoreTest, SavesThatWereNeverFlushedOutliveAKillAndARestart) {
  // With flushes refused, both saves rest on data written but not flushed, and the second must not
  // push out the first.
  disk->refusesFlushes = true;
  Buy();
  EXPECT_TRUE(GameSaveManager::Save());
  CurrentSave().trophy = 15;
  EXPECT_TRUE(GameSaveManager::Save());
  Kill();
  disk->refusesFlushes = false;
  // A restart that loses nothing, unlike a power cut: the rule returns false for each path.
  disk->CutPower([](const std::string&) { return false; });

  Launch();
  EXPECT_EQ(Purchases(), 1);
  EXPECT_EQ(CurrentSave().trophy, 15);
}

TEST_F(SaveStoreTest, ACleanExitLeavesNothingForAPowerCutToTake) {
  Buy();
  GameSaveManager::Save();
  Quit();
  // Here whatever is unflushed is lost. The file is read before the next launch, because that
  // launch could rebuild it from a copy and hide the loss.
  disk->CutPower([](const std::string&) { return true; });
  EXPECT_EQ(Stored("Currency")["Coin"], kStartingCoins - 1);
  Launch();
  EXPECT_EQ(Purchases(), 1);
}

TEST_F(SaveStoreTest, ASaveThatCannotBeWrittenIsSaidOnceTriedAgainAndLosesNothing) {
  const auto failing = [this](int error) { return [this, error] { disk->FailAll(error); }; };
  // Puts a folder where the file belongs, by writing a file named found beneath that path.
  const auto inTheWay = [this](const char* file) {
    return [this, file] {
      files.Remove(file);
      files.Replace(std::string(file) + "/found", "");
    };
  };
  const struct {
    const char* name;
    std::function<void()> cause;
    std::function<void()> mend;
    WriteFault fault;
  } cases[] = {
      {"a full disk", failing(ENOSPC), [this] { disk->Mend(); }, WriteFault::DiskFull},
      {"a read-only folder", failing(EROFS), [this] { disk->Mend(); }, WriteFault::ReadOnly},
      {"a failing disk", failing(EIO), [this] { disk->Mend(); }, WriteFault::Other},
      {"a file for the folder",
       [this] {
         files.Remove("SaveData");
         files.Replace("SaveData", "");
       },
       [this] { files.Remove("SaveData"); }, WriteFault::InTheWay},
      {"a folder for a group file", inTheWay("SaveData/Currency.json"),
       [this] { files.Remove("SaveData/Currency.json"); }, WriteFault::InTheWay},
  };
  for (const auto& [name, cause, mend, fault] : cases) {
    SCOPED_TRACE(name);
    const int before = Purchases();
    std::vector<std::string> errors;
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error && Contains(line, "save")) errors.emplace_back(line);
    });
    WaitForFlush();
    cause();
    Buy();
    EXPECT_FALSE(GameSaveManager::Save());
    EXPECT_EQ(GameSaveManager::Trouble(), fault);
    // The second purchase cannot be written either, and the twelve seconds leave room for repeated
    // tries, yet the trouble must be logged once only.
    Buy();
    GameSaveManager::Save();
    Pass(12);
    EXPECT_EQ(errors.size(), 1u);

    // Nothing more saves: the game tries by itself.
    mend();
    // The next try must come within six seconds. The kill then rules out that the exit did the
    // saving, so both purchases must have been stored by that try.
    Pass(6);
    EXPECT_EQ(GameSaveManager::Trouble(), WriteFault::None);
    Kill();
    Launch();
    EXPECT_EQ(Purchases(), before + 2);
  }
}

// Damages the journal while the game is closed and expects the launch to move it to
// SaveData.journal.bad. A purchase made after that must outlast both a kill and a power cut, with
// no trouble left to report.
TEST_F(SaveStoreTest, ABrokenJournalIsSetAsideSoThatTheNextPurchaseLasts) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {
      {"a file for the journal", "SaveData.journal"},
      {"a folder for its mark", "SaveData.journal/in-use/found"},
      {"a folder for its draft", "SaveData.journal/draft/found"},
      {"a damaged entry", "SaveData.journal/000000000001.done"},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    const int before = Purchases();
    Quit();
    files.Remove("SaveData.journal.bad");
    // A file cannot take the place of a folder, so the folder goes first. The other cases write
    // inside it.
    if (std::string_view(file) == "SaveData.journal") files.Remove(file);
    files.Replace(file, "not an entry");

    Launch();
    EXPECT_TRUE(files.Exists("SaveData.journal.bad"));
    Buy();
    EXPECT_TRUE(GameSaveManager::Save());
    Kill();
    disk->CutPower([](const std::string&) { return true; });
    Launch();
    EXPECT_EQ(Purchases(), before + 1);
    EXPECT_EQ(GameSaveManager::Trouble(), WriteFault::None);
  }
}

TEST_F(SaveStoreTest, DamagedSavesCostAsLittleAsPossibleAndWhatIsLostIsSaid) {
  // What is left to rebuild from: Both keeps the journal and the spare, SpareOnly removes the
  // journal, and None removes both.
  enum class Copies { Both, SpareOnly, None };
  // This version written without its last ".0", as "1.0" for "1.0.0", which is the same version.
  const std::string shortVersion(kGameVersion.ends_with(".0") ? kGameVersion.substr(0, kGameVersion.size() - 2)
                                                              : kGameVersion);
  // Nested far deeper than anything the game writes, which writing it back would not survive.
  const std::string deep =
      R"({"Coin": 80, "Gem": 9, "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Each row damages one group. A null text removes the file, expected lists only the fields to
  // compare, and trophy, which is not a Currency field, shows that other groups stay as they were.
  // isKeptAside says whether the damaged bytes must turn up in a .bad file, isReset whether the
  // group must be named as unreadable, and version replaces the stored version when given.
  const struct {
    const char* group;
    const char* text;
    const char* expected;
    Copies copies = Copies::Both;
    bool isKeptAside = true;
    bool isReset = false;
    const char* version = nullptr;
    /// The text's members are written over those of the whole file, as the game writes it.
    bool isMerged = false;
  } cases[] = {
      {"Currency", R"({"Coin": 12)", R"({"Coin": 77, "Gem": 5})"},
      {"Currency", R"({"Coin": 12)", R"({"Coin": 77, "Gem": 5})", Copies::SpareOnly},
      {"Currency", R"({"Coin": 12)", R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, true, true},
      {"Currency", "", R"({"Coin": 77, "Gem": 5})"},
      {"Currency", "[1]", R"({"Coin": 77})"},
      {"Currency", "\xff\xfe", R"({"Coin": 77, "Gem": 5, "trophy": 40})", Copies::SpareOnly},
      {"Currency", "\xff\xfe", R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, true, true},
      {"Card", "\x93\x01junk", R"({"numberCardUnlock": 3})", Copies::SpareOnly},
      {"Card", "\x93\x01junk", R"({"numberCardUnlock": 1})", Copies::None, true, true},
      // A file with a value of the wrong type, or one that the game never writes, is damaged as a whole; only with no
      // copy is what it holds kept.
      {"Currency", R"({"Coin": "many", "Gem": 9, "Unknown": 1})", R"({"Coin": 77, "Gem": 5})"},
      {"Currency", R"({"Coin": 80, "Gem": "lots"})", R"({"Coin": 77, "Gem": 5})", Copies::SpareOnly},
      {"Currency", R"({"Coin": 1e30, "Gem": null, "AdTicket": "3"})", R"({"Coin": 77, "Gem": 5, "AdTicket": 0})"},
      {"Currency", R"({"Coin": 80, "Gem": -360})", R"({"Coin": 77, "Gem": 5})"},
      {"Currency", R"({"Coin": -1, "Gem": 9})", R"({"Coin": 77, "Gem": 5})", Copies::SpareOnly},
      {"Currency", R"({"Coin": "many", "Gem": 9})", R"({"Coin": 500, "Gem": 9})", Copies::None, true, true},
      {"Currency", R"({"Coin": 80, "Gem": -360})", R"({"Coin": 80, "Gem": 0})", Copies::None, true, true},
      {"Currency", deep.c_str(), R"({"Coin": 77, "Gem": 5})"},
      {"Currency", deep.c_str(), R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, true, true},
      // So are a card of no id, or of a level or copies below nothing, and other counts below nothing.
      {"Card", R"({"numberCardUnlock": -3})", R"({"numberCardUnlock": 3})", Copies::SpareOnly, true, false, nullptr,
       true},
      {"Card", R"({"lsCharacterUnlockedDatas": [{"idCard": null, "level": 2}]})", R"({"numberCardUnlock": 3})",
       Copies::Both, true, false, nullptr, true},
      // What this version wrote is read as it wrote it: a number where a text belongs is no id, and no name.
      {"Card", R"({"lsCharacterUnlockedDatas": [{"idCard": 7, "level": 3}]})", R"({"numberCardUnlock": 3})",
       Copies::SpareOnly, true, false, nullptr, true},
      {"Info", R"({"name": 5, "lsDeckIds": [5]})", R"({"name": "YOU"})", Copies::Both, true, false, nullptr, true},
      {"Info", R"({"winCount": -7})", R"({"winCount": 0})", Copies::None, true, true, nullptr, true},
      {"Gameplay", R"({"countPlayGame": -1})", R"({"countPlayGame": 0})", Copies::Both, true, false, nullptr, true},
      {"League", R"({"numberPefect": -1})", R"({"numberPefect": 0})", Copies::None, true, true, nullptr, true},
      {"Pack Gacha", R"({"lsPackNumbers": [-1, 2, 0]})", R"({"lsPackNumbers": [0, 2, 0]})", Copies::None, true, true,
       nullptr, true},
      // A file that is lost, or holds nothing of its group, is as damaged.
      {"Currency", nullptr, R"({"Coin": 77, "Gem": 5})", Copies::Both, false},
      {"Currency", nullptr, R"({"Coin": 77, "Gem": 5})", Copies::SpareOnly, false},
      // With no copy at all it is lost from a save of this version, which has every group, but may be of a group that
      // an older version did not have.
      {"Currency", nullptr, R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, false, true},
      {"Card", nullptr, R"({"numberCardUnlock": 1})", Copies::None, false, true},
      {"Currency", nullptr, R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, false, false, "0.9.0"},
      // A save whose version is lost with the group, or is newer, had it too.
      {"Currency", nullptr, R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, false, true, ""},
      {"Currency", nullptr, R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, false, true, "99.0.0"},
      {"Currency", nullptr, R"({"Coin": 500, "Gem": 0, "trophy": 40})", Copies::None, false, true,
       shortVersion.c_str()},
      // This version writes every field of a group: a file that lacks one was not written whole.
      {"Currency", R"({"Coin": 80, "AdTicket": 2})", R"({"Coin": 77, "Gem": 5})"},
      {"Currency", R"({"Coin": 80, "AdTicket": 2})", R"({"Coin": 80, "Gem": 0})", Copies::None, true, true},
      {"Currency", "{}", R"({"Coin": 77, "Gem": 5})", Copies::SpareOnly},
      {"Card", R"({"Coin": 12, "other": []})", R"({"numberCardUnlock": 3})"},
      {"Card", "{}", R"({"numberCardUnlock": 1})", Copies::None, true, true},
      {"Info", R"({"idDeck": 9, "lsDeckIds": ["a", "b"]})", R"({"idDeck": 1})", Copies::Both, false},
      {"Info", R"({"idDeck": -2, "lsDeckIds": null})", R"({"idDeck": 1})"},
      {"League", R"({"indexLeague": 99})", R"({"indexLeague": 11})", Copies::Both, false},
      {"Pack Gacha", R"({"lsPackNumbers": [4]})", R"({"lsPackNumbers": [4, 0, 0]})", Copies::Both, false},
      {"DateTime save", R"({"curDayOnlineBonus": 8, "idRemoteLoginReward": -1, "curIndexOnlineBonus": 10})",
       R"({"curDayOnlineBonus": 0, "idRemoteLoginReward": 0, "curIndexOnlineBonus": 10})", Copies::Both, false},
      {"DateTime save", R"({"currentDateLogin": -5, "TimeFirstDayLogin": "soon"})",
       R"({"currentDateLogin": 0, "TimeFirstDayLogin": "2027-03-10T00:00:00"})", Copies::Both, false},
      // A damaged element of a list damages the file; with no copy, what can be read of the list is kept and the rest
      // is said.
      {"Song Data", R"({"lsSongUnlockedDatas": [null, 3, {"idSong": 4}, {"idSong": 4, "songType": 1}]})",
       R"({"dictSongUnlockedDatas": {}})"},
      {"Song Data", R"({"lsSongUnlockedDatas": [null, 3, {"idSong": 4}, {"idSong": 4, "songType": 1}]})",
       R"({"dictSongUnlockedDatas": {"4": {"idSong": 4, "songType": 0}}})", Copies::None, true, true},
      {"Song Data", R"({"lsSongUnlockedDatas": [{"idSong": 4}, null]})",
       R"({"dictSongUnlockedDatas": {"4": {"idSong": 4, "songType": 0}}})", Copies::None, true, true},
      {"Offer", R"({"lsOfferSaveDatas": [{"offerType": 1}], "trailOfferType": 7})",
       R"({"lsOfferSaveDatas": [], "trailOfferType": 1})", Copies::Both, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", row.group, row.expected));
    // A deck led by cards that only the card file knows of.
    CurrentSave().ClaimReward({"Ovy_25_SR1:1", "Ovy_23_C1:1"}, false, false);
    CurrentSave().lsDeckIds.at(0) = "Ovy_25_SR1-Ovy_23_C1-Ovy_07_C1-Ovy_13_C1-Ovy_25_R1";
    CurrentSave().numberCardUnlock = 3;
    CurrentSave().Coin = 77;
    CurrentSave().Gem = 5;
    CurrentSave().trophy = 40;
    GameSaveManager::Save();
    Quit();
    const std::string file = fmt::format("SaveData/{}.json", row.group);
    files.Remove(file + ".bad");
    std::optional<std::string> written = row.text ? std::optional<std::string>(row.text) : std::nullopt;
    // Other texts are written as they stand. For merged rows and those not kept aside, the text is
    // laid over the complete file, because a file that lacks fields would count as damaged for
    // that alone. So a row such as indexLeague 99 tests just that value.
    if (written && (row.isMerged || !row.isKeptAside)) {
      // Read as it is, it holds every field of its group, as the game writes it.
      Json whole = Json::parse(files.Read(file).value_or("{}"));
      whole.update(Json::parse(*written));
      written = whole.dump();
    }
    // Done after Quit, as a running game could write the file or its copies again.
    written ? files.Replace(file, *written) : files.Remove(file);
    if (row.copies != Copies::Both) files.Remove("SaveData.journal");
    if (row.copies == Copies::None) files.Remove("SaveData.last");
    if (row.version) files.Replace("SaveData/Version.txt", row.version);

    // Twice, as what was mended must last even when nothing is saved, and what was lost is said until it is read.
    Launch();
    Relaunch();
    CountdownManager::Instance()->InitTimeOpenGame();
    CountdownManager::Instance()->InitTimeDailyReward();
    const Json save = Json::parse(ToJson(CurrentSave()));
    const Json expected = Json::parse(row.expected);
    for (const auto& [field, value] : expected.items()) EXPECT_EQ(save[field], value) << field;
    // Compares the exact bytes, so the .bad file must hold what was damaged and not a mended form
    // of it.
    EXPECT_EQ(files.Read(file + ".bad"), row.isKeptAside ? written : std::nullopt);
    const std::vector<std::string> deck = Split(CurrentSave().lsDeckIds.at(0), '-');
    // Only open slots count. With 3 open the first three cards must be owned; when the card group
    // is lost just 1 is open, and the deck's first card must then be one the player still has.
    for (int slot = 0; slot < std::min(Count(deck), CurrentSave().numberCardUnlock); ++slot) {
      EXPECT_TRUE(CurrentSave().dictCharacterUnlockedDatas.contains(deck.at(slot))) << "an open slot lacks its card";
    }
    EXPECT_EQ(GameSaveManager::Unreadable(),
              row.isReset ? std::vector<std::string>{row.group} : std::vector<std::string>{});
    // The list lasts across launches until it is emptied here, and would otherwise carry over into
    // the next row.
    GameSaveManager::ForgetUnreadable();
  }
}

TEST_F(SaveStoreTest, AFolderEmptiedLostOrInTheWayIsTakenBackFromTheCopiesOfThePlayer) {
  const auto emptied = [this] {
    for (const std::string& name : files.List("SaveData")) files.Remove("SaveData/" + name);
  };
  const auto removed = [this] { files.Remove("SaveData"); };
  const struct {
    const char* name;
    std::function<void()> damage;
    // Copies to remove along with the damage; the next field says whether the old player should
    // return or a new one begin.
    std::vector<const char*> lost = {};
    bool isPlayerBack = true;
  } cases[] = {
      {"an emptied folder", emptied},
      {"a removed folder", removed},
      {"a file for the folder", [this] { files.Remove("SaveData"), files.Replace("SaveData", "junk"); }},
      {"a folder for the version",
       [this] { files.Remove("SaveData/Version.txt"), files.Replace("SaveData/Version.txt/x", ""); }},
      {"an emptied folder with only the spare", emptied, {"SaveData.journal"}},
      {"a removed folder with only the journal", removed, {"SaveData.last"}},
      {"a removed folder and a spare of junk",
       [this, removed] {
         removed();
         // Fills the spare's files with bytes that are not JSON. With the journal gone too,
         // nothing readable is left.
         for (const std::string& name : files.List("SaveData.last")) files.Replace("SaveData.last/" + name, "\x93junk");
       },
       {"SaveData.journal"},
       false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    CurrentSave().ClaimReward({"Gem:360", "Ovy_25_SR1:1", "Ovy_23_C1:1"}, false, false);
    Buy();
    const int gems = CurrentSave().Gem, cards = Count(CurrentSave().lsCharacterUnlockedDatas), bought = Purchases();
    ASSERT_TRUE(GameSaveManager::Save());
    Kill();
    for (const char* copy : row.lost) files.Remove(copy);
    files.Remove("SaveData.last.bad");
    row.damage();

    Launch();
    // Compared as truth values, so the last row demands that the gems differ and does not merely
    // allow it.
    EXPECT_EQ(CurrentSave().Gem == gems, row.isPlayerBack);
    EXPECT_EQ(Count(CurrentSave().lsCharacterUnlockedDatas) == cards, row.isPlayerBack);
    EXPECT_EQ(Purchases(), row.isPlayerBack ? bought : 0);
    EXPECT_EQ(GameSaveManager::Unreadable().empty(), row.isPlayerBack);
    // What could not be read is kept for someone to rescue, and never written over.
    if (!row.isPlayerBack) EXPECT_EQ(files.Read("SaveData.last.bad/Currency.json"), "\x93junk");
    // The launch must also leave the store able to write, and the player it found must still be
    // there at the next one.
    Buy();
    EXPECT_TRUE(GameSaveManager::Save());
    EXPECT_EQ(GameSaveManager::Trouble(), WriteFault::None);
    Relaunch();
    EXPECT_EQ(CurrentSave().Gem == gems, row.isPlayerBack);
    GameSaveManager::ForgetUnreadable();
  }
}

// One damaged card must not cost the player the others: with a copy the entire list comes from
// there, and without one just the unreadable element is dropped and the group is named.
TEST_F(SaveStoreTest, AListWithAnElementThatCannotBeReadIsTakenWholeFromItsCopy) {
  const struct {
    const char* element;
    bool hasCopy;
  } cases[] = {
      {"null", true},  {"42", true},  {R"({"idCard": 7, "level": "x"})", true},
      {"null", false}, {"42", false}, {R"({"idCard": 7, "level": "x"})", false},
  };
  for (const auto& [element, hasCopy] : cases) {
    SCOPED_TRACE(fmt::format("{}, {}", element, hasCopy ? "with a copy" : "with none"));
    CurrentSave().ClaimReward({"Ovy_25_SR1:1", "Ovy_23_C1:7"}, false, false);
    CurrentSave().dictCharacterUnlockedDatas.at("Ovy_23_C1")->level = 3;
    GameSaveManager::Save();
    const int cards = Count(CurrentSave().lsCharacterUnlockedDatas);
    Quit();
    Json card = Stored("Card");
    // The next line overwrites the last entry, so that entry must be the card the later checks ask
    // about.
    ASSERT_EQ(card["lsCharacterUnlockedDatas"].back()["idCard"], "Ovy_23_C1");
    card["lsCharacterUnlockedDatas"].back() = Json::parse(element);
    files.Replace("SaveData/Card.json", card.dump());
    if (!hasCopy) files.Remove("SaveData.journal"), files.Remove("SaveData.last");

    Launch();
    const auto& owned = CurrentSave().dictCharacterUnlockedDatas;
    EXPECT_EQ(owned.contains("Ovy_23_C1"), hasCopy);
    if (hasCopy) EXPECT_EQ(owned.at("Ovy_23_C1")->level, 3);
    // A number in place of an id must not be turned into the text 7.
    EXPECT_FALSE(owned.contains("7"));
    EXPECT_EQ(Count(CurrentSave().lsCharacterUnlockedDatas), hasCopy ? cards : cards - 1);
    EXPECT_EQ(GameSaveManager::Unreadable(), hasCopy ? std::vector<std::string>{} : std::vector<std::string>{"Card"});
    EXPECT_TRUE(files.Exists("SaveData/Card.json.bad"));
    GameSaveManager::ForgetUnreadable();
  }
}

TEST_F(SaveStoreTest, GroupsTakenFromACopyAreOfOneMomentWithTheRest) {
  const auto copyFolder = [this](const std::string& from, const std::string& to) {
    files.Remove(to);
    for (const std::string& name : files.List(from)) files.Replace(to + "/" + name, *files.Read(from + "/" + name));
  };
  const struct {
    const char* name;
    // Whether the spare still has its .change file, without which its groups are not taken
    // together as one moment.
    bool isChangeKnown;
  } cases[] = {{"a spare of one moment", true}, {"a spare left half written", false}};
  for (const auto& [name, isChangeKnown] : cases) {
    SCOPED_TRACE(name);
    Buy();
    GameSaveManager::Save();
    WaitForFlush();
    const int before = Purchases();
    // Keeps the spare as it is after the first purchase, to be put back once the second is saved.
    copyFolder("SaveData.last", "lagging");
    // The spare lags behind the folder: the game stopped before it had all of the last change.
    Buy();
    GameSaveManager::Save();
    Kill();
    copyFolder("lagging", "SaveData.last");
    if (!isChangeKnown) files.Remove("SaveData.last/.change");
    // The journal could supply the second purchase, so it goes and only the spare is left to help.
    files.Remove("SaveData.journal");
    files.Replace("SaveData/Currency.json", "{");

    Launch();
    if (isChangeKnown) {
      // Only Currency is broken, but coins from the spare beside packs from the folder would
      // disagree: with 1 purchase before, 499 coins and 2 packs. So the other groups step back
      // with it.
      EXPECT_EQ(Purchases(), before);
      EXPECT_TRUE(GameSaveManager::Unreadable().empty());
    } else {
      // Here the spare's coins are used alone and the loss is named. Purchases is not called,
      // because coins and packs no longer match.
      EXPECT_EQ(CurrentSave().Coin, kStartingCoins - before);
      EXPECT_EQ(GameSaveManager::Unreadable(), std::vector<std::string>{"Currency"});
    }
    GameSaveManager::ForgetUnreadable();
    if (!isChangeKnown) continue;
    Buy();
    GameSaveManager::Save();
    Relaunch();
    EXPECT_EQ(Purchases(), before + 1);
  }
}

TEST_F(SaveStoreTest, RepairsSavesOfVersion118) {
  // Each row is an older save and what the launch must make of it. A letter and line break after
  // 1.1.8 still count as that version, while 1.1.7 keeps its 3 slots even after 9 matches. For
  // 1.1.8 the outcome turns on matches, trophies and league: at 2 matches, 30 trophies give other
  // groups than 10 do.
  const struct {
    const char* version;
    int played, trophy;
    bool hadLeague;
    int slots, featureStage;
    bool isBattleLocked;
    const char* groups;
    bool isOldUser = false;
  } cases[] = {
      {"1.1.8", 9, 0, false, 5, 9, false, "100-101-102-103-104-105-106-107"},
      {"1.1.8b\n", 3, 0, true, 5, 3, false, "100-101-102-103-104-105-106-107"},
      {"1.1.8", 3, 0, false, 5, 3, true, "100-101-102-103-104-105-107"},
      {"1.1.8", 2, 30, false, 5, 2, true, "100-101-102-103-104"},
      {"1.1.8", 2, 10, false, 5, 2, false, "100-101-102-103-105-106", true},
      {"1.1.8", 1, 0, false, 1, -1, true, ""},
      {"1.1.7", 9, 0, false, 3, -1, true, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} after {} matches, {} trophies", row.version, row.played, row.trophy));
    GameSave old;
    old.Version = row.version;
    old.countPlayGame = row.played;
    old.trophy = row.trophy;
    old.isUnlockLeague = row.hadLeague;
    // Neither 5 nor 1, so a repaired slot count can be told from one left alone.
    old.numberCardUnlock = old.currentPackIndex = 3;
    GameSaveManager::SaveGame(old);

    Relaunch();
    const GameSave& save = CurrentSave();
    EXPECT_EQ(Stored("Card")["numberCardUnlock"], row.slots);
    EXPECT_EQ(save.currentPackIndex, row.slots);
    EXPECT_EQ(save.countStartNewFeature, row.featureStage);
    EXPECT_EQ(save.lsUnlockFeatureTabBar.at(4), row.isBattleLocked);
    EXPECT_EQ(save.tutorialStepOnBoarding, row.groups);
    EXPECT_EQ(save.isOldUser, row.isOldUser);
    EXPECT_EQ(save.isUnlockLeague, row.hadLeague || row.isOldUser);
    EXPECT_EQ(files.Read("SaveData/Version.txt"), kGameVersion);
  }
}

TEST_F(SaveStoreTest, MigratesTheSingleFileOnceEvenWhenInterrupted) {
  int operation = 0;
  for (bool hasStruck = true; hasStruck; ++operation) {
    // Each round starts from the single file alone, as a folder left by the last one would be
    // loaded in its place.
    GameSaveManager::DeleteAllSaveFiles();
    SaveManager& single = *SaveManager::Instance();
    single.LoadGame();
    single.gameSave.Coin = 42;
    single.gameSave.indexLeague = 3;
    ASSERT_TRUE(single.SaveGame());

    disk->Arm(Fault::Stop, operation);
    GameSaveManager::LoadOrMigrate();
    WaitForFlush();
    hasStruck = disk->HasStruck();
    Kill();
    Launch();
    ASSERT_EQ(CurrentSave().Coin, 42) << operation;
    ASSERT_EQ(CurrentSave().indexLeague, 3) << operation;
  }
  // With the folder in place the single file no longer counts: 1 coin here must not replace the
  // 42.
  files.Replace("game-save.json", R"({"Coin": 1})");
  Relaunch();
  EXPECT_EQ(CurrentSave().Coin, 42);
}

TEST_F(SaveStoreTest, OnlyATrueFirstLaunchResetsThePlayer) {
  enum class Kept { Folder, SingleFile, Nothing };
  const struct {
    const char* settings;
    bool isReset;
    Kept kept = Kept::Folder;
  } cases[] = {
      // The player's files are only written by a launch, so whatever the settings say, this one is not the first.
      {nullptr, false},
      {"{}", false},
      {R"({"FirstOpen": 0})", false},
      {R"({"FirstOpen": 3})", false},
      {R"({"FirstOpen": [] })", false},
      {R"({"FirstOp)", false},
      {"", false},
      {nullptr, false, Kept::SingleFile},
      {nullptr, true, Kept::Nothing},
      {"{}", true, Kept::Nothing},
  };
  for (const auto& [settings, isReset, kept] : cases) {
    SCOPED_TRACE(fmt::format("{}, kept {}", settings ? settings : "no settings", static_cast<int>(kept)));
    GameSave& save = CurrentSave();
    save.ClaimReward({"Coin:1000", "Ovy_25_SR1:1"}, false, false);
    // These values differ from those of a first launch, so the checks can tell a reset player from
    // a kept one. isRemoveAds is the exception: it must be true after the launch in either case.
    save.numberCardUnlock = save.currentPackIndex = 3;
    save.isForceShowOpenPack = true;
    save.isRemoveAds = false;
    GameSaveManager::Save();
    // Made while the game runs, as save refers to an object of the running game.
    const std::string single = ToJson(save);
    Quit();
    settings ? files.Replace("settings.json", settings) : files.Remove("settings.json");
    if (kept != Kept::Folder) {
      for (const char* copy : {"SaveData", "SaveData.journal", "SaveData.last"}) files.Remove(copy);
    }
    // The old file is removed in the other cases, or it could supply a player where none should be
    // found.
    kept == Kept::SingleFile ? files.Replace(GameSaveManager::kOldFile, single)
                             : files.Remove(GameSaveManager::kOldFile);

    Launch();
    EXPECT_EQ(CurrentSave().Coin == kStartingCoins, isReset);
    EXPECT_EQ(CurrentSave().dictCharacterUnlockedDatas.size(), isReset ? 1 : 2);
    EXPECT_EQ(CurrentSave().numberCardUnlock, isReset ? 1 : 3);
    EXPECT_EQ(CurrentSave().currentPackIndex, isReset ? 1 : 3);
    EXPECT_EQ(CurrentSave().isForceShowOpenPack, !isReset);
    EXPECT_TRUE(CurrentSave().isRemoveAds);
    EXPECT_GT(Json::parse(*files.Read("settings.json"))["FirstOpen"], 0);
  }
}

TEST_F(SaveStoreTest, LostSettingsKeepThePlayersId) {
  // Whose id wins after the launch: the one in the save, the one in the settings, or a new one.
  enum class Id { Saved, Settings, New };
  const std::string saved = CurrentSave().uuID;
  const std::string settingsId(32, 'c');
  const std::string withId = fmt::format(R"("FirstOpen": 3, "DeviceId": "{}")", settingsId);
  // SettingsLost separates the two rows whose settings hold a whole id: with it that id was made
  // after a loss and the save's wins, without it the settings' own wins.
  const struct {
    const char* name;
    std::optional<std::string> settings;
    Id expected;
    const char* savedId = nullptr;
  } cases[] = {
      {"settings of junk", "\x01\x7f{", Id::Saved},
      {"settings cut short", R"({"DeviceId": "00)", Id::Saved},
      {"no settings", std::nullopt, Id::Saved},
      {"an id made after a loss, before the save had it", fmt::format(R"({{"SettingsLost": 1, {}}})", withId),
       Id::Saved},
      {"a save from elsewhere", fmt::format("{{{}}}", withId), Id::Settings},
      {"a save that holds no id the game makes", "\x01", Id::New, "me"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    CurrentSave().uuID = row.savedId ? row.savedId : saved;
    GameSaveManager::Save();
    Quit();
    row.settings ? files.Replace("settings.json", *row.settings) : files.Remove("settings.json");

    Launch();
    const std::string id = CurrentSave().uuID;
    EXPECT_EQ(id == saved, row.expected == Id::Saved);
    EXPECT_EQ(id == settingsId, row.expected == Id::Settings);
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(Platform::Get().Device().id, id);
    EXPECT_EQ(Json::parse(*files.Read("settings.json"))["DeviceId"], id);
    Relaunch();
    EXPECT_EQ(CurrentSave().uuID, id);
  }

  // Once the settings are whole again the loss has ended: a save copied in later takes over no id.
  Quit();
  files.Replace("settings.json", "\x01");
  Launch();
  const std::string id = CurrentSave().uuID;
  CurrentSave().uuID = settingsId;
  GameSaveManager::Save();
  Relaunch();
  EXPECT_EQ(CurrentSave().uuID, id);
  EXPECT_FALSE(Platform::Get().Device().MayHaveLostId(Platform::Get().Settings()));
}

TEST_F(SaveStoreTest, AResetPlayerStartsAsOnAFirstLaunchWithANewIdAndNothingComesBack) {
  CurrentSave().ClaimReward({"Gem:360", "Ovy_25_SR1:1"}, false, false);
  GameSaveManager::Save();
  // Lets the old player settle on disk first, so the reset has stored data to clear and not just
  // the save in memory.
  WaitForFlush();
  const std::string id = CurrentSave().uuID;

  GameSaveManager::ResetPlayer();
  const std::string newId = CurrentSave().uuID;
  EXPECT_NE(newId, id);
  EXPECT_EQ(Platform::Get().Device().id, newId);
  // A reset counts as a first launch, so the count starts at 1 again.
  EXPECT_EQ(Json::parse(*files.Read("settings.json"))["FirstOpen"], 1);
  for (bool isFolderLost : {false, true}) {
    SCOPED_TRACE(isFolderLost ? "and the folder lost" : "");
    EXPECT_EQ(CurrentSave().Gem, 0);
    EXPECT_EQ(CurrentSave().lsCharacterUnlockedDatas.size(), 1);
    EXPECT_EQ(CurrentSave().uuID, newId);
    Kill();
    if (isFolderLost) files.Remove("SaveData");
    Launch();
  }
}

}  // namespace
}  // namespace qv
