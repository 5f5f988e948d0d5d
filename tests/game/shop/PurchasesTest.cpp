/*
 * Takes a list of sales, each with the driver lines that lead to it and the goods it must bring,
 * through four tests of buying. A test goes to the sale's screen, notes what the player holds,
 * buys through the store's sheet and compares the gain with the expected goods. The tests differ
 * in what goes wrong on the way: a cancelled payment, an answer that comes twice, a kill, or a
 * disk that fails or fills before or during the purchase. Holdings are read from the current save
 * into plain values, so they can still be compared after a new session has replaced the old.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "drive/Session.h"
#include "engine/core/Enum.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/purchases/PriceTag.h"
#include "platform/Platform.h"
#include "platform/files/FileSet.h"
#include "platform/files/FileStore.h"
#include "support/CrampedDisk.h"
#include "support/FaultyDisk.h"
#include "support/Reported.h"
#include "support/TempFolder.h"

// Every product on sale, bought through its own screen.

namespace qv {
namespace {

using Holdings = std::map<std::string, int>;

/// Cards count by rarity ("CardEpic"), a card itself as one copy.
Holdings Held() {
  const GameSave& save = CurrentSave();
  Holdings held{{"Coin", save.Coin},
                {"Gem", save.Gem},
                {"AdTicket", save.AdTicket},
                {"Pack", std::reduce(save.lsPackNumbers.begin(), save.lsPackNumbers.end())}};
  for (const auto& card : save.lsCharacterUnlockedDatas) {
    // The copies come on top of the card itself: a card whose flagCharacter is 2 adds 3, and cards
    // of one rarity add up under one key.
    held["Card" + std::string(EnumName(card->rarity))] += 1 + card->flagCharacter;
  }
  return held;
}

// With 100 gems before and 600 now this gives {"Gem", 500}. Unchanged items are dropped so that
// the result can be compared whole with a sale's contents; an unexpected gain, or a loss, which
// shows as a negative amount, stays in and fails that comparison.
Holdings GainedSince(const Holdings& before) {
  Holdings gained = Held();
  for (const auto& [item, amount] : before) gained[item] -= amount;
  std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
  return gained;
}

// TicketCard() fills these fields by position, so a new field in the middle would shift its
// values.
struct Sale {
  std::string name;
  /// After "com.kestrune.quavelo.".
  std::string product;
  /// Driver lines: before start-up, from there to the product's screen, and the tap that buys.
  std::string setUp;
  std::string way;
  std::string buy;
  Holdings contents;
  // Kept apart from `contents` because Held() does not count it; the first test compares it with
  // the flag on disk.
  bool removesAds = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on a failure instead of
// the object's bytes.
void PrintTo(const Sale& sale, std::ostream* out) { *out << sale.name; }

constexpr auto kHub = "until screen UIMainMenu\n wait 0.5\n";

// The first purchase of a pack brings double: GemPack(2, 250) expects 500 gems.
Sale GemPack(int number, int gems) {
  return {.name = fmt::format("GemPack{}", number),
          .product = fmt::format("gem_{}", number),
          .way = fmt::format("{}tap node \"Gems\"\n wait 1", kHub),
          .buy = fmt::format("tap node \"GemPack{}/Buy\"", number),
          .contents = {{"Gem", 2 * gems}}};
}

Sale RepeatedGemPack() {
  Sale sale = GemPack(2, 250);
  // GoogleTest needs a different name for each parameter of a suite, and GemPack(2, 250) is in the
  // list as well.
  sale.name += "Again";
  // The product is already among those bought, so the pack brings its plain 250 gems and not 500.
  sale.setUp = R"(set save lsProductIdBoughts ["com.kestrune.quavelo.gem_2"])";
  sale.contents = {{"Gem", 250}};
  return sale;
}

// The remote config is switched off because, with free claims in it, the first card gives tickets
// away before it sells, and a tap on it would open no sheet.
Sale TicketPack(int number, int tickets) {
  return {.name = fmt::format("TicketPack{}", number),
          .product = fmt::format("ticket_{}", number),
          .setUp = R"(set remote config_ad_ticket {"isEnable": false})",
          .way = fmt::format("{}tap node \"Tickets\"\n wait 1", kHub),
          .buy = fmt::format("tap node \"TicketPack{}\"", number),
          .contents = {{"AdTicket", tickets}}};
}

// Sells the same product as TicketPack(2, 22), so the amounts in the two places have to agree.
Sale TicketCard(std::string name, std::string setUp, std::string way) {
  return {name, "ticket_2", setUp, way, "tap node \"AdTicketOffer/Buy\"", {{"AdTicket", 22}}};
}

Sale NoAds(int entry, std::string product, Holdings contents) {
  return {.name = fmt::format("NoAds{}", entry),
          .product = product,
          .way = fmt::format("{}tap \"Shop\"\n tap node \"RemoveAdsOffer\"\n wait 0.5", kHub),
          .buy = fmt::format("tap node \"NoAds{}/Row/Buy\"", entry),
          .contents = contents,
          .removesAds = true};
}

/// Opened from the hub's icon of that caption.
Sale Offer(std::string name, std::string product, std::string kind, std::string icon, Holdings contents) {
  // The offer is set before start-up, so that its icon is on the hub by the time `way` taps it.
  return {.name = name,
          .product = product,
          .setUp = "set offer " + kind,
          .way = fmt::format("{}tap \"{}\"\n wait 0.5", kHub, icon),
          .buy = "tap node \"Window/Column/Buy\"",
          .contents = contents};
}

Sale HeadStart(int levels, int copies, int coins) {
  Sale sale = Offer(fmt::format("HeadStart{}", levels), fmt::format("head_start_{}", levels), "head-start", "Boost",
                    {{"CardEpic", copies}, {"Coin", coins}});
  // Tiers count from zero: HeadStart(3, 7, 1500) taps Tier2.
  sale.way += fmt::format("\n tap node \"Tier{}\"", levels - 1);
  return sale;
}

Sale LadderStep(std::string ladder, int step, std::string product, Holdings contents) {
  Sale sale = Offer(fmt::format("{}Step{}", ladder, step), product, ladder + "-trail", "Trail", contents);
  // Puts the player's progress at the step to be bought: step 4 saves 4 and then taps Step4/Claim.
  sale.setUp += fmt::format("\n set save progressIAPTrail {}", step);
  sale.buy = fmt::format("tap node \"Step{}/Claim\"", step);
  return sale;
}

// The names end up in test names, so they must be unique and made of letters, digits or
// underscores. A product cannot serve as the name: both ladders sell trail_1, one for 220 gems and
// the other for 250.
std::vector<Sale> Sales() {
  return {
      GemPack(1, 80),
      GemPack(2, 250),
      GemPack(3, 450),
      GemPack(4, 950),
      GemPack(5, 2000),
      GemPack(6, 5500),
      RepeatedGemPack(),
      TicketPack(1, 10),
      TicketPack(2, 22),
      TicketPack(3, 60),
      TicketPack(4, 130),
      TicketPack(5, 280),
      TicketPack(6, 600),
      TicketCard("TicketCardInMenu", "", fmt::format("{}show UIOfferAdTrail\n wait 1", kHub)),
      TicketCard(
          "TicketCardInMatch", "set save arenaID \"Arena 1\"\n set save trophy 20\n enter solo 1001",
          "play notes 2\n tap node \"PausePVE\"\n tap \"Quit\"\n tap \"Leave\"\n until screen UIPVEResult\n wait 3"),
      HeadStart(1, 1, 200),
      HeadStart(2, 3, 650),
      HeadStart(3, 7, 1500),
      Offer("EpicSale", "mega_sale_1", "epic-sale", "Sale", {{"Coin", 4400}, {"Gem", 400}, {"CardEpic", 3}}),
      Offer("RareSale", "mega_sale_2", "rare-sale", "Sale", {{"Coin", 3000}, {"Gem", 250}, {"CardRare", 12}}),
      Offer("CardSale", "mega_sale_3", "card-sale", "Sale", {{"Coin", 4000}, {"Gem", 300}, {"CardRare", 15}}),
      Offer("StarterPack", "starter_pack", "starter-pack", "Starter",
            {{"Coin", 1000}, {"Gem", 300}, {"Pack", 1}, {"CardRare", 20}, {"CardEpic", 1}}),
      Offer("RareCard", "special_rare", "rare-card", "Special", {{"CardRare", 3}, {"Coin", 50}}),
      Offer("EpicCard", "special_epic", "epic-card", "Special", {{"CardEpic", 2}, {"Coin", 200}}),
      Offer("FutureCard", "future_epic", "future-card", "Future", {{"CardEpic", 2}, {"Coin", 200}}),
      LadderStep("hybrid", 2, "trail_1", {{"Gem", 220}}),
      LadderStep("hybrid", 4, "trail_2", {{"Pack", 2}}),
      LadderStep("purchase", 1, "trail_1", {{"Gem", 250}}),
      LadderStep("purchase", 3, "trail_2", {{"Pack", 2}}),
      NoAds(1, "remove_ad_sale", {}),
      NoAds(2, "remove_ad_extreme", {{"AdTicket", 30}, {"Coin", 2000}}),
  };
}

// A purchase is split into opening the sheet and answering it, so that a test can change the disk
// between the two.
class PurchasesTest : public testing::TestWithParam<Sale> {
 protected:
  /// Returns in the frame in which the store answers.
  void Buy(std::string_view sheetButton) {
    // A failed ASSERT leaves only the function it stands in. This wrapper passes the stop on, so
    // that no button is tapped on a sheet that did not open.
    ASSERT_NO_FATAL_FAILURE(OpenSheet());
    ASSERT_NO_FATAL_FAILURE(Answer(sheetButton));
  }
  void OpenSheet() {
    session->Run(fmt::format("{}\nuntil screen UIPurchase\nwait 0.5", GetParam().buy));
    // Shows that the manager notes the product it asks for; two tests below take an empty id as
    // proof that the store was not asked.
    ASSERT_EQ(IAPManager::Instance()->currentPurchasedItemID, ProductId());
  }
  void Answer(std::string_view sheetButton) {
    session->Run(fmt::format("tap node \"{}\"", sheetButton));
    // The limit turns a store that never answers into a failure instead of a hang.
    ASSERT_TRUE(session->WaitUntil([] { return !IAPManager::Instance()->IsPurchasing(); }, 5));
  }

  static std::string ProductId() { return "com.kestrune.quavelo." + GetParam().product; }
  /// A player of some standing, as a tester, who only testers see ads and so can remove them, at the sale, on `disk`.
  void ToTheSale(std::shared_ptr<Disk> disk = nullptr) {
    const Sale& sale = GetParam();
    // The disk and the options go in before the first Run(), whose lines already start the game.
    // Without a disk the session keeps its own.
    if (disk) session->disk = std::move(disk);
    session->options.game.tester = true;
    session->Run(fmt::format("set midgame\n{}\nuntil started\n{}", sale.setUp, sale.way));
  }

  // Declared before `session` and so destroyed after it: a game that runs on this folder has ended
  // before the folder goes.
  TempFolder afterKill;
  // Optional, so that a test can end one game and begin another with reset() or emplace().
  std::optional<drive::Session> session{std::in_place};
};

TEST_P(PurchasesTest, AFailureGrantsNothingAndASuccessItsContentsOnceAndForGood) {
  const Sale& sale = GetParam();
  ToTheSale();
  const Holdings before = Held();

  // Cancelling first also shows that a failed try does not stand in the way of the payment that
  // follows.
  ASSERT_NO_FATAL_FAILURE(Buy("CancelPayment"));
  session->Run("until no screen UIPurchase\n expect save isRemoveAds false");
  EXPECT_THAT(GainedSince(before), testing::IsEmpty());
  EXPECT_THAT(Reported("analytics", "shop_buy_iap"), testing::IsEmpty());

  ASSERT_NO_FATAL_FAILURE(Buy("Pay"));
  // Nothing waits between the answer and this check: the purchase has to be on disk in that same
  // frame, as a kill could come next.
  session->Run(fmt::format("expect disk isRemoveAds {}", sale.removesAds));
  // What a kill would leave, but for the backup that another thread is writing.
  for (const std::string name : {"/SaveData", "/settings.json"}) {
    // Copied before the second answer below, so nothing written later can help the restart.
    std::filesystem::copy(session->DataFolder() + name, afterKill.Path() + name);
  }

  // Gives the manager the same success again, this time with no sheet open.
  IAPManager::Instance()->ItemPurchasedResult(true, ProductId());
  session->Run("until no screen UIPurchase\n wait 3");
  EXPECT_EQ(GainedSince(before), sale.contents) << "the store's answer came twice";
  // Neither the cancelled try nor the repeated answer may add a report of its own.
  EXPECT_THAT(Reported("analytics", "shop_buy_iap"), testing::SizeIs(1));

  // The old game ends before the new one is built. There is no "set midgame" this time, since the
  // player's state has to come from the copied folder.
  session.emplace();
  session->options.game.dataDir = afterKill.Path();
  session->Run("until started");
  EXPECT_EQ(GainedSince(before), sale.contents) << "after a kill";
}

TEST_P(PurchasesTest, WhileTheSaveCannotBeWrittenNothingIsSoldAndItsButtonSaysWhy) {
  const Sale& sale = GetParam();
  // The test keeps its own pointer to the disk the game runs on, to break and mend it in mid-game.
  const auto disk = std::make_shared<FaultyDisk>();
  ToTheSale(disk);
  const Holdings before = Held();
  const std::string unsaved(PriceTag::kUnsavedText);

  disk->FailAll(ENOSPC);
  // This failing save is how the game learns of the trouble before the tap; the last test leaves
  // it out.
  GameSaveManager::Save();
  session->Run(
      fmt::format("wait 0.5\n expect text \"{}\"\n {}\n wait 1\n expect no screen UIPurchase", unsaved, sale.buy));
  EXPECT_EQ(IAPManager::Instance()->currentPurchasedItemID, "") << "the store was asked";
  EXPECT_THAT(GainedSince(before), testing::IsEmpty());

  disk->Mend();
  // Save() is not called here: the wait gives the game time to try again by itself.
  session->Run(fmt::format("wait 6\n expect no text \"{}\"", unsaved));
  ASSERT_NO_FATAL_FAILURE(Buy("Pay"));
  session->Run("until no screen UIPurchase\n wait 3");
  EXPECT_EQ(GainedSince(before), sale.contents);
}

TEST_P(PurchasesTest, APaymentWhoseGoodsTheFullDiskCouldNotKeepIsGrantedOnceAtTheNextStart) {
  const Sale& sale = GetParam();
  const auto disk = std::make_shared<CrampedDisk>();
  // Each start gets the same disk and folder, so a game finds what the one before it left there.
  const auto start = [&](std::string_view lines) {
    session.emplace();
    session->disk = disk;
    session->options.game.dataDir = afterKill.Path();
    session->options.game.tester = true;
    session->Run(lines);
  };
  start(fmt::format("set midgame\n{}\nuntil started\n{}", sale.setUp, sale.way));
  const Holdings before = Held();

  // The disk fills while the sheet is open, once the copy that is still being flushed has given back the room of the
  // one it replaces.
  ASSERT_NO_FATAL_FAILURE(OpenSheet());
  Platform::Get().Files().Set(GameSaveManager::kFolder).WaitForFlush();
  disk->Fill();
  ASSERT_NO_FATAL_FAILURE(Answer("Pay"));
  session->Run("until no screen UIPurchase\n wait 1");
  // The goods are there in memory although the save has failed, which the next check confirms.
  ASSERT_EQ(GainedSince(before), sale.contents);
  ASSERT_NE(GameSaveManager::Trouble(), WriteFault::None);
  // Killed: nothing more is written, and the next start finds room again.
  session.reset();
  // Room comes back only after the game is gone. Otherwise its own tries could still save the
  // goods, and the restart would prove nothing about the open payment.
  disk->Free();

  start("until started\n wait 1");
  EXPECT_EQ(GainedSince(before), sale.contents);
  // A second restart shows that the grant itself was recorded; a payment still open would bring
  // the contents again.
  session.reset();
  start("until started\n wait 1");
  EXPECT_EQ(GainedSince(before), sale.contents) << "granted twice";
}

TEST_P(PurchasesTest, ADiskThatFilledUnnoticedIsFoundBeforeTheSheetOpens) {
  const Sale& sale = GetParam();
  const auto disk = std::make_shared<CrampedDisk>();
  ToTheSale(disk);
  const Holdings before = Held();

  Platform::Get().Files().Set(GameSaveManager::kFolder).WaitForFlush();
  // No save is asked for after this, so it is the tap on the buy button that has to discover the
  // full disk.
  disk->Fill();
  session->Run(
      fmt::format("{}\n wait 1\n expect no screen UIPurchase\n expect text \"{}\"", sale.buy, PriceTag::kUnsavedText));
  EXPECT_EQ(IAPManager::Instance()->currentPurchasedItemID, "") << "the store was asked";
  EXPECT_EQ(GameSaveManager::Trouble(), WriteFault::DiskFull);

  // With room again, the save's own tries find it, and the price and its button come back together.
  disk->Free();
  session->Run(fmt::format("wait 6\n expect no text \"{}\"", PriceTag::kUnsavedText));
  ASSERT_NO_FATAL_FAILURE(Buy("Pay"));
  session->Run("until no screen UIPurchase\n wait 3");
  EXPECT_EQ(GainedSince(before), sale.contents);
}

// Gives each test an ending such as "/GemPack1", by which a filter can run a single sale.
INSTANTIATE_TEST_SUITE_P(OnSale, PurchasesTest, testing::ValuesIn(Sales()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qv
