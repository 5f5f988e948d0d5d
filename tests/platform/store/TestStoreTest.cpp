/*
 * Checks that a payment, once made, is neither lost nor given another's id, whatever happens to
 * the record on disk. Tests pay, damage or block the files, and open a new store on them, which
 * hands over the transactions that were never finished. Two files matter: the record and its copy,
 * with a reserve of space for a full disk. Answers arrive in an engine step, so the helpers take
 * one after asking.
 */
#include "platform/store/TestStore.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "platform/files/FileStore.h"
#include "platform/store/Currency.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

class TestStoreTest : public testing::Test {
 protected:
  /// A store of this run, as a new start of the game makes it; it hears what earlier runs left open.
  std::unique_ptr<TestStore> Open() {
    auto store = std::make_unique<TestStore>("EUR", files);
    // The callback replaces the list, so after a further opening it holds what that opening
    // reported.
    store->Initialize({{.id = "a", .price = 2}, {.id = "b"}},
                      Unowned([this](const AppStore::Transactions& open) { unfinished = open; }));
    // The open transactions are delivered in this step, not within Initialize.
    engine.Step(0.1);
    return store;
  }

  /// Pays for `id`, and returns the transaction that was answered, with an empty id when nothing was paid.
  StoreTransaction Pay(TestStore& store, const std::string& id) {
    // This id remains if no answer comes, which keeps a missing answer apart from an unpaid one.
    StoreTransaction answered{.id = "no answer"};
    store.Purchase(id, Unowned([&](bool isPaid, const StoreTransaction& transaction) {
                     answered = transaction;
                     // An empty id and a failed payment must go together.
                     EXPECT_EQ(isPaid, !transaction.id.empty());
                   }));
    store.Answer(true);
    // The answer has to arrive before this function returns, because the callback writes into its
    // local variable.
    engine.Step(0.1);
    return answered;
  }

  Engine engine;
  TempFolder folder;
  std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
  FileStore files{folder.Path(), disk};
  AppStore::Transactions unfinished;
};

TEST_F(TestStoreTest, EveryRequestIsAnsweredOnceAndLaterWithItsOwnId) {
  const std::unique_ptr<TestStore> store = Open();
  EXPECT_EQ(store->FindProduct("a")->localizedPrice, "€2.00");

  std::vector<std::string> answers;
  const AppStore::Result note = Unowned([&](bool isPaid, const StoreTransaction& transaction) {
    answers.push_back(transaction.productID + (isPaid ? " paid" : " failed"));
  });
  // The unknown product fails, and so does b, asked for while a is still waiting. The first Answer
  // pays for a, and the second finds nothing to answer.
  for (const char* id : {"unknown", "a", "b"}) store->Purchase(id, note);
  store->Answer(true);
  store->Answer(true);
  // Even the failures known at once wait for the next step.
  EXPECT_TRUE(answers.empty());
  engine.Step(0.1);
  EXPECT_EQ(answers, (std::vector<std::string>{"unknown failed", "b failed", "a paid"}));
}

TEST_F(TestStoreTest, APaymentStaysOpenThroughLaterStartsUntilItIsFinished) {
  std::unique_ptr<TestStore> store = Open();
  const StoreTransaction first = Pay(*store, "a");
  const StoreTransaction second = Pay(*store, "b");
  ASSERT_FALSE(first.id.empty());
  EXPECT_NE(first.id, second.id);
  // Payments of the running store go to their buyers and are not also reported as left open.
  EXPECT_TRUE(unfinished.empty());

  // The new store is opened before the old one is destroyed, so it sees what was written at
  // payment and nothing that a destructor might add.
  store = Open();
  ASSERT_EQ(unfinished.size(), 2u);
  EXPECT_EQ(unfinished[0].id, first.id);
  EXPECT_EQ(unfinished[1].productID, "b");
  store->Finish(first.id);
  // An id that was never given out changes nothing, as the next opening shows.
  store->Finish("never made");

  store = Open();
  ASSERT_EQ(unfinished.size(), 1u);
  EXPECT_EQ(unfinished[0].id, second.id);
  // Numbers are not given out twice, also once the earlier ones are finished.
  store->Finish(second.id);
  // No transaction is open now, yet the numbering must go on from the record.
  store = Open();
  EXPECT_NE(Pay(*store, "a").id, second.id);
}

TEST_F(TestStoreTest, OnAFullDiskThePaymentIsRecordedInTheReserveOrNotMadeAtAll) {
  std::unique_ptr<TestStore> store = Open();
  // Opening sets the reserve up in full, before a payment could need it.
  ASSERT_EQ(std::ssize(files.List(TestStore::kReserveFolder)), TestStore::kReservePieces);
  // The record's first try finds no room; giving up a piece of the reserve makes some.
  disk->Arm(FaultyDisk::Fault::Fail, 0, ENOSPC);
  const StoreTransaction recorded = Pay(*store, "a");
  EXPECT_TRUE(disk->HasStruck());
  EXPECT_FALSE(recorded.id.empty());

  // From here giving up pieces does not help either. A payment that cannot be recorded is not
  // made, so no money is taken without a trace.
  disk->FailAll(ENOSPC);
  EXPECT_TRUE(Pay(*store, "b").id.empty());
  // A finish that cannot be written leaves the transaction to come again.
  store->Finish(recorded.id);

  disk->Mend();
  store = Open();
  ASSERT_EQ(unfinished.size(), 1u);
  EXPECT_EQ(unfinished[0].id, recorded.id);
  // The piece given up above is replaced when the store opens on a working disk.
  EXPECT_EQ(std::ssize(files.List(TestStore::kReserveFolder)), TestStore::kReservePieces);
}

TEST_F(TestStoreTest, ADamagedRecordIsSetAsideAndItsCopyTakenBack) {
  const std::string record = folder.Path() + "/" + TestStore::kFile;
  // Each entry spoils the record in one way: no JSON, JSON of another shape, wrong types,
  // impossible counts, or no file at all. Some give change 99, far above what the test reaches, so
  // they must be refused for their contents and cannot win over the copy as the newer one.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"junk", [&] { files.Replace(TestStore::kFile, "{\"unfinished\": [tor"); }},
      {"empty", [&] { files.Replace(TestStore::kFile, ""); }},
      {"cut", [&] { files.Replace(TestStore::kFile, files.Read(TestStore::kFile)->substr(0, 30)); }},
      {"a list", [&] { files.Replace(TestStore::kFile, "[]"); }},
      {"no members", [&] { files.Replace(TestStore::kFile, "{}"); }},
      {"a wrong type", [&] { files.Replace(TestStore::kFile, R"({"lastNumber": 3, "unfinished": {"id": 1}})"); }},
      {"an id lost",
       [&] { files.Replace(TestStore::kFile, R"({"lastNumber": 3, "unfinished": [{"productID": "a"}]})"); }},
      {"an id of another kind",
       [&] {
         // The id is a number here where the store writes text.
         files.Replace(
             TestStore::kFile,
             R"({"series": "s", "lastNumber": 3, "change": 99, "unfinished": [{"id": 5, "productID": "a"}]})");
       }},
      {"a count of payments below nothing",
       [&] {
         files.Replace(TestStore::kFile, R"({"series": "s", "lastNumber": -4, "change": 99, "unfinished": []})");
       }},
      {"a count of payments that the next would overflow",
       [&] {
         // The largest signed 64-bit number: adding one for the next payment would overflow.
         files.Replace(TestStore::kFile,
                       R"({"series": "s", "lastNumber": 9223372036854775807, "change": 99, "unfinished": []})");
       }},
      {"removed", [&] { files.Remove(TestStore::kFile); }},
      {"a folder",
       [&] {
         files.Remove(TestStore::kFile);
         // The folder has something in it, so it cannot simply be replaced by a file.
         std::filesystem::create_directories(record + "/in the way");
       }},
      {"its folder removed", [&] { files.Remove("store"); }},
  };
  for (const auto& [damage, make] : damages) {
    // The record's folder and the copy's both go, so that a case starts without the payments of
    // the one before.
    files.Remove("store");
    files.Remove("store.last");
    std::unique_ptr<TestStore> store = Open();
    const StoreTransaction paid = Pay(*store, "a");
    make();
    // Opening on the damaged record has to report the payment from the copy.
    store = Open();
    ASSERT_EQ(unfinished.size(), 1u) << damage;
    EXPECT_EQ(unfinished[0].id, paid.id) << damage;
    // The copy stands in, and the record is written anew with the next change.
    EXPECT_NE(Pay(*store, "b").id, paid.id) << damage;
    store = Open();
    // Both payments are there, the one taken from the copy and the one made after the damage.
    EXPECT_EQ(unfinished.size(), 2u) << damage;
    EXPECT_FALSE(std::filesystem::is_directory(record)) << damage;
  }
}

TEST_F(TestStoreTest, ARecordThatCannotBeReadIsNeverWrittenOver) {
  std::unique_ptr<TestStore> store = Open();
  const StoreTransaction first = Pay(*store, "a");
  const std::string kept = *files.Read(TestStore::kFile);
  // The bytes stay as they are and only reading them fails, so the record may still be good.
  disk->SpoilReadsOf(folder.Path() + "/" + TestStore::kFile);
  store = Open();
  ASSERT_EQ(unfinished.size(), 1u);
  // Payments go on while the record is unreadable, and the copy alone takes them in.
  const StoreTransaction second = Pay(*store, "b");
  EXPECT_FALSE(second.id.empty());
  store->Finish(first.id);
  disk->Mend();
  // Neither the payment nor the finish since then has touched the record.
  EXPECT_EQ(files.Read(TestStore::kFile), kept);
  // Read again, it is older than the copy, which holds what came since.
  store = Open();
  // The first was finished and the second made while just the copy could be written, so this
  // answer can have come from nowhere else.
  ASSERT_EQ(unfinished.size(), 1u);
  EXPECT_EQ(unfinished[0].id, second.id);
}

TEST_F(TestStoreTest, IdsNeverComeAgainAlsoOnceTheRecordIsLostOrTakenBackFromBefore) {
  std::unique_ptr<TestStore> store = Open();
  const StoreTransaction first = Pay(*store, "a");
  // The record with one payment counted, kept to be put back later.
  const std::optional<std::string> before = files.Read(TestStore::kFile);
  store->Finish(first.id);
  const StoreTransaction second = Pay(*store, "a");
  store->Finish(second.id);
  // The record, and its copy, as they stood after the first payment: counting again from there gives new ids still.
  ASSERT_TRUE(before);
  files.Replace(TestStore::kFile, *before);
  // With both files set back, the count is 1 again and the next payment gets the number that the
  // second one had. Its id must therefore differ by more than the number.
  files.Replace(TestStore::kCopy, *before);
  store = Open();
  const StoreTransaction third = Pay(*store, "a");
  EXPECT_NE(third.id, first.id);
  EXPECT_NE(third.id, second.id);

  // Now nothing is left to count from, and still the first id must not return.
  files.Remove("store");
  files.Remove("store.last");
  store = Open();
  EXPECT_TRUE(unfinished.empty());
  EXPECT_NE(Pay(*store, "a").id, first.id);
}

TEST_F(TestStoreTest, TheReserveIsRoomThatOutlivesAPowerCut) {
  const std::unique_ptr<TestStore> store = Open();
  // The cut follows the opening directly, so the pieces must have reached the disk by then.
  disk->CutPower([](const std::string&) { return true; });
  const std::vector<std::string> pieces = files.List(TestStore::kReserveFolder);
  ASSERT_EQ(std::ssize(pieces), TestStore::kReservePieces);
  for (const std::string& piece : pieces) {
    const std::optional<std::string> bytes = files.Read(fmt::format("{}/{}", TestStore::kReserveFolder, piece));
    ASSERT_TRUE(bytes);
    // A piece must really take up its full size, or giving it up would free too little for a
    // record.
    EXPECT_EQ(bytes->size(), TestStore::kPieceBytes);
    // Zeros, a compressing file system would store as nothing.
    EXPECT_EQ(bytes->find('\0'), std::string::npos) << piece;
  }
}

TEST(CurrencyTest, TheCurrencyFollowsTheLocalesCountry) {
  // The country after the underscore decides, not the language: de_CH gives francs. An encoding
  // after the dot is ignored, and a locale without a country falls back to dollars.
  const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "EUR"}, {"de_CH", "CHF"}, {"en_GB", "GBP"},
                                                       {"C.UTF-8", "USD"},     {"en_", "USD"},   {"", "USD"}};
  for (const auto& [locale, currency] : cases) EXPECT_EQ(CurrencyOfLocale(locale), currency) << locale;
}

}  // namespace
}  // namespace qv
