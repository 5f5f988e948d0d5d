/*
 * Checks that settings outlive power cuts, failed writes and damaged files. Each test writes
 * through one store and reads through a second on the same files, so that what is compared came
 * from the disk and not from memory.
 */
#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/files/FileStore.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

class SettingsStoreTest : public testing::Test {
 protected:
  TempFolder folder;
  std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
  FileStore files{folder.Path(), disk};
};

TEST_F(SettingsStoreTest, ValuesAndTheDeviceIdSurviveAPowerCutAtOnce) {
  SettingsStore settings(files);
  const std::string deviceId = DeviceInfo::Detect(settings).id;
  settings.SetInt("Event", 7);
  settings.SetString("USER_TYPE", "prod");
  // Nothing is flushed by hand before the cut, so the setters must have done it themselves.
  disk->CutPower([](const std::string&) { return true; });

  SettingsStore later(files);
  EXPECT_EQ(later.GetInt("Event"), 7);
  EXPECT_EQ(later.GetString("USER_TYPE"), "prod");
  // Text that is no number gives the caller's fallback.
  EXPECT_EQ(later.GetInt("USER_TYPE", -1), -1);
  EXPECT_EQ(DeviceInfo::Detect(later).id, deviceId);
  EXPECT_FALSE(later.WereLost());
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndMadeGood) {
  SettingsStore settings(files);
  // Operations count from 0, so the second one of the write fails.
  disk->Arm(FaultyDisk::Fault::Fail, 1);
  EXPECT_FALSE(settings.SetInt("Event", 7));
  // The value was kept in memory when its write failed, and is written now.
  EXPECT_TRUE(settings.WritePending());
  EXPECT_EQ(SettingsStore(files).GetInt("Event"), 7);
}

TEST_F(SettingsStoreTest, DamagedSettingsAreKeptAsideAndTheLossIsRemembered) {
  // Cut short, and nested so deep that writing its unknown key back would not survive it.
  for (const std::string& damaged :
       {std::string("{\"Event\": "), "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
    // Clears the copy of the round before, so that each round has to keep its own.
    files.Remove("settings.json.bad");
    files.Replace("settings.json", damaged);
    EXPECT_TRUE(SettingsStore(files).WereLost());
    SettingsStore again(files);
    // The first store has already dealt with the damage, so a later one can know of the loss only
    // from disk.
    EXPECT_TRUE(again.WereLost());
    EXPECT_TRUE(again.SetInt("Event", 7));
    EXPECT_EQ(files.Read("settings.json.bad"), damaged);
  }
}

}  // namespace
}  // namespace qv
