#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "drive/Session.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/purchases/PriceTag.h"
#include "platform/Platform.h"
#include "platform/files/FileSet.h"
#include "platform/files/FileStore.h"
#include "platform/store/TestStore.h"
#include "support/FaultyDisk.h"
#include "support/RestartedGame.h"

// A payment's goods, its note and its finishing, through kills, power cuts and a save that cannot be written.

namespace qv {
namespace {

constexpr int kPackGems = 250;
constexpr int kFirstPaidStepGems = 250;
constexpr auto kPaidLadder = "set offer purchase-trail\n set save progressIAPTrail 1\n";
constexpr auto kToLadder = "until screen UIMainMenu\n wait 0.5\n tap \"Trail\"\n wait 0.5";

/// Real files, on which the game is cut off, as by a kill, right after the first save whose offers hold `advance`
/// as the ladder's progress.
class CutAfterAdvance final : public Disk {
 public:
  explicit CutAfterAdvance(int advance) : advance_(advance) {}

  bool Supplant(const std::string& draft, const std::string& path) override {
    if (isCut_) return false;
    if (path.ends_with("SaveData/Offer.json")) {
      const nlohmann::json offers = nlohmann::json::parse(Read(draft, 1 << 20).value_or(""), nullptr, false);
      isCued_ = offers.is_object() && offers.value("progressIAPTrail", -1) == advance_;
    }
    return Disk::Supplant(draft, path);
  }
  /// The journal's entry is closed: that save is whole.
  bool Rename(const std::string& from, const std::string& to) override {
    if (isCut_) return false;
    const bool isDone = Disk::Rename(from, to);
    if (isCued_) isCut_ = true;
    return isDone;
  }
  bool Write(const std::string& path, std::string_view bytes) override { return !isCut_ && Disk::Write(path, bytes); }
  bool Append(const std::string& path, std::string_view bytes) override { return !isCut_ && Disk::Append(path, bytes); }
  bool Remove(const std::string& path) override { return !isCut_ && Disk::Remove(path); }
  bool CreateFolders(const std::string& path) override { return !isCut_ && Disk::CreateFolders(path); }
  bool Flush(const std::string& path) override { return !isCut_ && Disk::Flush(path); }

  bool IsCut() const { return isCut_; }

 private:
  const int advance_;
  std::atomic<bool> isCued_ = false;
  std::atomic<bool> isCut_ = false;
};

class PaymentSafetyTest : public RestartedGame {
 protected:
  /// The control `name` inside `cell` on the screens.
  static const Node* Control(std::string_view cell, std::string_view name) {
    const Node* found = Screens()->GetNode()->FindDescendant(cell);
    return found ? found->FindDescendant(name) : nullptr;
  }
  static bool TakesTaps(std::string_view cell, std::string_view name) {
    const Node* control = Control(cell, name);
    return control && control->Get<Button>()->IsInteractable();
  }
  static std::string TextOn(std::string_view cell, std::string_view name) {
    const Node* control = Control(cell, name);
    return control ? control->GetInChildren<Label>()->GetText() : "";
  }
};

TEST_F(PaymentSafetyTest, APaymentIsFinishedOnlyOnceItsGoodsWouldOutliveAPowerCut) {
  const auto disk = std::make_shared<FaultyDisk>();
  Start(disk);
  const int gems = CurrentSave().Gem;
  session->Run("tap node \"Gems\"\n wait 1\n tap node \"GemPack2/Buy\"\n until screen UIPurchase\n wait 0.5");
  // The copy of the save that would outlive a power cut is still being written when the power goes.
  disk->HoldFlushesOf(std::string(GameSaveManager::kFolder) + ".journal");
  session->Run(
      fmt::format("tap node \"Pay\"\n until no screen UIPurchase\n wait 2\n expect disk Gem {}", gems + 2 * kPackGems));
  EXPECT_THAT(Unfinished(), testing::SizeIs(1));
  Kill();
  disk->CutPower([](const std::string&) { return true; });
  disk->Mend();

  Start(disk);
  session->Run("wait 2");
  EXPECT_EQ(CurrentSave().Gem, gems + 2 * kPackGems);
  EXPECT_THAT(Settled(), testing::IsEmpty());
}

TEST_F(PaymentSafetyTest, AGrantIsNotRepeatedWhenTheSavesNoteOfItIsLostWithItsCopies) {
  const auto disk = std::make_shared<Disk>();
  Start(disk);
  const int gems = CurrentSave().Gem;
  session->Run("tap node \"Gems\"\n wait 1\n tap node \"GemPack2/Buy\"\n until screen UIPurchase\n wait 0.5");
  session->Run("tap node \"Pay\"\n until no screen UIPurchase\n wait 2");
  ASSERT_THAT(Settled(), testing::IsEmpty());
  Kill();

  // The store's record comes back with the payment open, as a store that could not note its finishing leaves it, and
  // the group of the save that notes its grant is lost with every copy of it.
  FileStore files(folder.Path(), disk);
  nlohmann::json record = nlohmann::json::parse(files.Read(TestStore::kFile).value_or(""));
  const std::string id = fmt::format("{}-{}", record["series"].get<std::string>(), record["lastNumber"].get<int>());
  record["unfinished"] = {{{"id", id}, {"productID", "com.kestrune.quavelo.gem_2"}}};
  ASSERT_TRUE(files.Replace(TestStore::kFile, record.dump()));
  ASSERT_TRUE(files.Replace(TestStore::kCopy, record.dump()));
  const std::filesystem::path saves = std::filesystem::path(folder.Path()) / GameSaveManager::kFolder;
  std::filesystem::remove(saves / "Offer.json");
  std::filesystem::remove(saves.string() + ".last/Offer.json");
  std::filesystem::remove_all(saves.string() + ".journal");

  Start(disk);
  session->Run("wait 2");
  EXPECT_THAT(GameSaveManager::Unreadable(), testing::Contains("Offer"));
  EXPECT_EQ(CurrentSave().Gem, gems + 2 * kPackGems) << "granted again";
  EXPECT_THAT(Settled(), testing::IsEmpty());
  // The save notes it again, so a later start grants nothing either.
  Kill();
  ASSERT_TRUE(files.Replace(TestStore::kFile, record.dump()));
  Start(disk);
  session->Run("wait 2");
  EXPECT_EQ(CurrentSave().Gem, gems + 2 * kPackGems) << "granted again";
}

TEST_F(PaymentSafetyTest, ALadderStepsGoodsAdvanceAndNoteGoInOneSave) {
  const auto disk = std::make_shared<CutAfterAdvance>(2);
  Start(disk, kPaidLadder, kToLadder);
  const int gems = CurrentSave().Gem;
  session->Run("tap node \"Step1/Claim\"\n until screen UIPurchase\n wait 0.5\n tap node \"Pay\"\n wait 2");
  ASSERT_TRUE(disk->IsCut());
  Kill();

  Start(std::make_shared<Disk>());
  session->Run("wait 2");
  EXPECT_EQ(CurrentSave().Gem, gems + kFirstPaidStepGems);
  EXPECT_EQ(CurrentSave().progressIAPTrail, 2);
  EXPECT_THAT(Settled(), testing::IsEmpty()) << "left open for good";
}

TEST_F(PaymentSafetyTest, APriceAndItsButtonAreShownEnabledAndDisabledTogether) {
  const auto disk = std::make_shared<FaultyDisk>();
  Start(disk);
  const std::string unsaved(PriceTag::kUnsavedText);

  // The ticket packs, in a shop closed while nothing could be sold and opened again once the disk is mended.
  disk->FailAll(ENOSPC);
  GameSaveManager::Save();
  session->Run("tap node \"Tickets\"\n wait 1");
  EXPECT_EQ(TextOn("TicketPack2", "Buy"), unsaved);
  EXPECT_FALSE(TakesTaps("TicketPack2", "Buy"));
  // The card around it buys too.
  EXPECT_FALSE(Screens()->GetNode()->FindDescendant("TicketPack2")->Get<Button>()->IsInteractable());
  session->Run("tap node \"Close\"\n until screen UIMainMenu\n wait 0.5");
  disk->Mend();
  session->Run("wait 6\n tap node \"Tickets\"\n wait 1");
  EXPECT_EQ(TextOn("TicketPack2", "Buy"), "$1.99");
  EXPECT_TRUE(TakesTaps("TicketPack2", "Buy"));
  // The first card's free claim was never closed.
  EXPECT_TRUE(TakesTaps("TicketPack1", "Free"));
  session->Run("tap node \"TicketPack2/Stack/Buy\"\n until screen UIPurchase\n wait 0.5\n tap node \"CancelPayment\"");
}

TEST_F(PaymentSafetyTest, ALadderStepThatOpensWhileNothingCanBeSoldTakesNoTap) {
  const auto disk = std::make_shared<FaultyDisk>();
  Start(disk, kPaidLadder);
  disk->FailAll(ENOSPC);
  GameSaveManager::Save();
  // The ladder opens its current step, which is paid, while the save cannot be written.
  session->Run("tap \"Trail\"\n wait 0.5");
  EXPECT_EQ(TextOn("Step1", "Claim"), std::string(PriceTag::kUnsavedText));
  EXPECT_FALSE(TakesTaps("Step1", "Claim"));

  disk->Mend();
  session->Run("wait 6");
  EXPECT_TRUE(TakesTaps("Step1", "Claim"));
  EXPECT_FALSE(TakesTaps("Step2", "Claim")) << "a locked step";
}

}  // namespace
}  // namespace qv
