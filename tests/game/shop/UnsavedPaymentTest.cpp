#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "drive/Session.h"
#include "game/app/SaveNotice.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "platform/Platform.h"
#include "platform/files/FileSet.h"
#include "platform/files/FileStore.h"
#include "platform/store/TestStore.h"
#include "support/CrampedDisk.h"
#include "support/RestartedGame.h"

// A payment taken while the disk could not keep its goods.

namespace qv {
namespace {

constexpr auto kPack = "com.kestrune.quavelo.gem_2";
constexpr int kPackGems = 250;

class UnsavedPaymentTest : public RestartedGame {
 protected:
  /// A new start of the game on the same folder, at the hub.
  void Start() { RestartedGame::Start(disk); }
  /// In the shop, a gem pack is bought; while its sheet is open, the disk fills once the save's copies in flight
  /// have landed.
  void BuyOnAFullDisk(std::string_view after) {
    session->Run("tap node \"Gems\"\n wait 1\n tap node \"GemPack2/Buy\"\n until screen UIPurchase\n wait 0.5");
    Platform::Get().Files().Set(GameSaveManager::kFolder).WaitForFlush();
    disk->Fill();
    session->Run(fmt::format("tap node \"Pay\"\n until no screen UIPurchase\n {}", after));
  }

  /// The store's record as it lies on disk.
  std::optional<std::string> StoreRecord() const {
    return FileStore(folder.Path(), std::make_shared<Disk>()).Read(TestStore::kFile);
  }

  std::shared_ptr<CrampedDisk> disk = std::make_shared<CrampedDisk>();
};

TEST_F(UnsavedPaymentTest, APaymentThatTheFullDiskCouldNotSaveIsGrantedOnceAtTheNextStart) {
  Start();
  const int gems = CurrentSave().Gem;
  BuyOnAFullDisk("wait 0.5");
  EXPECT_EQ(CurrentSave().Gem, gems + 2 * kPackGems);
  EXPECT_EQ(GameSaveManager::Trouble(), WriteFault::DiskFull);
  session->Run(fmt::format("expect text \"{}\"\n expect disk Gem {}", SaveNotice::TextOf(WriteFault::DiskFull), gems));
  // The store kept its record in the room that it held in reserve.
  ASSERT_EQ(Unfinished().size(), 1u);
  Kill();
  const std::optional<std::string> openRecord = StoreRecord();
  ASSERT_TRUE(openRecord);

  disk->Free();
  Start();
  session->Run(
      fmt::format("expect disk Gem {}\n expect disk lsProductIdBoughts [\"{}\"]", gems + 2 * kPackGems, kPack));
  EXPECT_THAT(Settled(), testing::IsEmpty());

  // Killed after the save and before the store heard of it, the next start finds the transaction open again.
  Kill();
  ASSERT_TRUE(FileStore(folder.Path(), disk).Replace(TestStore::kFile, *openRecord));
  Start();
  session->Run(fmt::format("wait 1\n expect disk Gem {}", gems + 2 * kPackGems));
  EXPECT_THAT(Settled(), testing::IsEmpty());
  // Its note in the save stays after a start that finds the store's record closed, so that a record taken back from
  // an older copy grants nothing again either.
  Kill();
  Start();
  Kill();
  ASSERT_TRUE(FileStore(folder.Path(), disk).Replace(TestStore::kFile, *openRecord));
  ASSERT_TRUE(FileStore(folder.Path(), disk).Replace(TestStore::kCopy, *openRecord));
  Start();
  session->Run(fmt::format("wait 1\n expect disk Gem {}", gems + 2 * kPackGems));
  EXPECT_THAT(Settled(), testing::IsEmpty());
}

TEST_F(UnsavedPaymentTest, WhileTheGoodsAreNotOnDiskThePaymentStaysOpenAndIsFinishedOnceTheyAre) {
  Start();
  const int gems = CurrentSave().Gem;
  BuyOnAFullDisk("wait 6");
  EXPECT_EQ(Unfinished().size(), 1u);

  // The save's own tries take it once there is room.
  disk->Free();
  session->Run(fmt::format("wait 6\n expect disk Gem {}", gems + 2 * kPackGems));
  EXPECT_THAT(Settled(), testing::IsEmpty());
  Kill();
  Start();
  session->Run(fmt::format("wait 1\n expect save Gem {}", gems + 2 * kPackGems));
}

}  // namespace
}  // namespace qv
