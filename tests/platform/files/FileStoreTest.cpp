/*
 * Checks what survives when files are written and something goes wrong: a fault in mid-write,
 * damaged journal entries, a folder in a file's place, names that lead outside, and a second game
 * on the same data. FileStore writes single files, while FileSet changes several together through
 * a journal of numbered entries and a spare copy. Tests damage the files behind a set's back and
 * open a new one, as the next launch would.
 */
#include "platform/files/FileStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Platform.h"
#include "platform/files/FileSet.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

TEST(FileStoreTest, ReplacesAFileWholeOrNotAtAll) {
  // Each round lets the disk stop one operation later than the last, so the replacement is broken
  // off at every step. The loop ends with the round in which it finishes before the fault.
  for (int operation = 0;; ++operation) {
    const TempFolder folder;
    const auto disk = std::make_shared<FaultyDisk>();
    FileStore files(folder.Path(), disk);
    ASSERT_TRUE(files.Replace("songs/list", "the old text"));

    disk->Arm(FaultyDisk::Fault::Stop, operation);
    const bool isReplaced = files.Replace("songs/list", "the new text");
    EXPECT_EQ(isReplaced, !disk->HasStruck());
    disk->CutPower([](const std::string&) { return true; });

    const std::optional<std::string> text = files.Read("songs/list");
    // A replacement that reported failure may have left either text, but no mixture; one that
    // reported success must have left the new one.
    EXPECT_TRUE(text == "the new text" || (!isReplaced && text == "the old text")) << operation;
    if (isReplaced) break;
  }
}

TEST(FileStoreTest, TheLastGoodCopyIsTheNewestThatReads) {
  const struct {
    const char* name;
    bool isSpareOfKnownChange;
    const char* lastGood;
  } cases[] = {
      {"a spare newer than the journal's whole entry", true, "2"},
      {"a spare of no known change, as spares were once kept", false, "1"},
  };
  for (const auto& [name, isSpareOfKnownChange, lastGood] : cases) {
    SCOPED_TRACE(name);
    const TempFolder folder;
    const auto disk = std::make_shared<Disk>();
    FileStore files(folder.Path(), disk);
    std::optional<std::string> older;
    {
      FileSet set(*disk, folder.Path(), "set");
      set.Replace({{"a", "1"}});
      set.WaitForFlush();
      // The first change's entry is kept here, so that it can be put back whole once the second
      // change has been made.
      older = files.Read("set.journal/000000000001.full");
      set.Replace({{"a", "2"}});
    }
    // The journal's newest entry is damaged, and an older one is whole.
    ASSERT_TRUE(older);
    files.Replace("set.journal/000000000001.full", *older);
    files.Replace("set.journal/000000000002.full", "junk");
    files.Remove("set.journal/000000000002.done");
    // This file ties the spare to a change. With it the spare is known to be of change 2 and wins;
    // without it the spare's age is unknown, and the journal's whole entry 1 is taken.
    if (!isSpareOfKnownChange) files.Remove("set.last/.change");
    files.Replace("set/a", "damaged");

    FileSet set(*disk, folder.Path(), "set");
    EXPECT_EQ(set.LastGood("a"), lastGood);
    set.Replace({{"a", "3"}});
    // Numbering goes on past the damaged entry 2, so a new change cannot be taken for an older
    // one.
    EXPECT_GT(set.LastChange(), 2u);
  }
}

TEST(FileStoreTest, AFolderMadeWhereAFileOfTheSetBelongsIsKeptAside) {
  const TempFolder folder;
  const auto disk = std::make_shared<Disk>();
  {
    FileSet set(*disk, folder.Path(), "set");
    ASSERT_TRUE(set.Replace({{"a", "1"}, {"b", "1"}}));
    std::filesystem::remove(folder.Path() + "/set/a");
    // The inner folder x shows at the end that the contents were moved along and not deleted.
    std::filesystem::create_directories(folder.Path() + "/set/a/x");
    // The run that finds it says so, and its change waits in the journal.
    EXPECT_FALSE(set.Replace({{"a", "2"}, {"b", "2"}}));
  }
  // The next launch puts the journal's change back.
  FileSet set(*disk, folder.Path(), "set");
  // The change refused above was still kept in the journal, so its value is the one read.
  EXPECT_EQ(set.Read("a"), "2");
  EXPECT_TRUE(set.Replace({{"a", "2"}, {"b", "2"}}));
  // Read from the disk itself, past the set, to show that the file is in its place again.
  EXPECT_EQ(disk->Read(folder.Path() + "/set/a", 100), "2");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/set/a.bad/x"));
}

TEST(FileStoreTest, NoNameLeavesTheDataFolder) {
  const TempFolder folder;
  const auto disk = std::make_shared<Disk>();
  FileStore outside(folder.Path(), disk);
  // The store under test lives in a subfolder of the other's, so the secret lies just one step
  // above its root.
  FileStore files(folder.Path() + "/data", disk);
  ASSERT_TRUE(outside.Replace("secret", "kept"));
  // Dots inside a name are allowed; a check that refused any two dots in a row would lose this
  // song.
  ASSERT_TRUE(files.Replace("1. Wait.. What", "a song"));

  // From the data folder, a/.. leads back to its root and the next .. out of it. The last three
  // names mean the folder itself, which is no file either.
  for (const std::string& name : {std::string("../secret"), std::string("a/../../secret"), outside.PathOf("secret"),
                                  std::string(), std::string("."), std::string("./")}) {
    EXPECT_FALSE(files.Read(name)) << name;
    EXPECT_FALSE(files.Replace(name, "changed")) << name;
    EXPECT_FALSE(files.Append(name, "changed")) << name;
    EXPECT_FALSE(files.Rename("1. Wait.. What", name)) << name;
    EXPECT_FALSE(files.Remove(name)) << name;
  }
  EXPECT_EQ(outside.Read("secret"), "kept");
  EXPECT_EQ(files.Read("1. Wait.. What"), "a song");
}

TEST(FileStoreTest, ASecondGameIsRefusedUntilTheFirstHasEnded) {
  const TempFolder folder;
  // Neither folder exists yet, so the platform has to make both.
  const PlatformOptions options{.dataDir = folder.Path() + "/new/data"};
  {
    const Platform first(options);
    EXPECT_THROW(Platform{options}, std::runtime_error);
    // The refused second platform must not have taken the first one's place as the current one.
    EXPECT_EQ(&Platform::Get(), &first);
  }
  // Works because the inner scope has ended the first platform and freed the folder.
  EXPECT_NO_THROW(Platform{options});
}

}  // namespace
}  // namespace qv
