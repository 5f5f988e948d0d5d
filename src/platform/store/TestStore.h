#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/AppStore.h"

namespace qv {

class FileStore;

/// The local store, which takes no money. The game draws its payment sheet, and calls `Answer`.
///
/// As a real store keeps its record on its own servers, this one keeps the open transactions in a file of its own,
/// and writes it before a payment counts as made. So that a full disk cannot stop that, it holds some room in reserve,
/// in pieces of a disk block, and gives up a piece at a time for the record when nothing else is left, so that no more
/// is freed than the record takes. A payment that cannot be recorded at all is not made.
///
/// The record has a copy beside its folder, and a start takes the newer of the two that reads whole. A damaged one is
/// set aside; one that is there but cannot be read is left as it is and never written over, the other standing in for
/// it, and while neither can be written nothing is sold. Transaction ids are of a series drawn anew at every start, so
/// that none comes twice, also after the record is lost or taken back from an older moment.
class TestStore final : public AppStore, public Object {
 public:
  /// `Ok` and `Fail` answer without the sheet.
  enum class Mode { Ask, Ok, Fail };

  static constexpr auto kFile = "store/transactions.json";
  /// Beside the store's folder, as the save's spares are, so that it outlasts the loss of that folder.
  static constexpr auto kCopy = "store.last/transactions.json";
  static constexpr auto kReserveFolder = "store/reserve";
  /// Each takes one block of the disk; together enough for many payments and their finishing.
  static constexpr int kReservePieces = 16;
  static constexpr size_t kPieceBytes = 4096;

  TestStore(std::string currencyCode, FileStore& files);

  Mode mode = Mode::Ask;
  Callback<const StoreProduct&> onSheetWanted;

  /// Ends the running payment, if there is one.
  void Answer(bool isPaid);
  /// Ends it as the player's no.
  void Cancel();
  const Transactions& Unfinished() const { return ledger_.unfinished; }

  void Initialize(std::vector<StoreProduct> products, Callback<Transactions> unfinished) override;
  bool IsReady() const override { return !products_.empty(); }
  const StoreProduct* FindProduct(std::string_view id) const override;
  void Purchase(std::string id, Result result) override;
  void Finish(const std::string& transactionID) override;
  // There is no review form: both succeed without the player, or fail in `Mode::Fail`.
  void RequestReview(Callback<std::optional<ReviewHandle>> answer) override;
  void LaunchReview(ReviewHandle handle, Callback<bool> answer) override;

 private:
  struct Request {
    std::string id;
    Result result;
  };
  struct Ledger {
    /// Random, drawn when the record begins; empty in a record of before.
    std::string series;
    /// Of the last transaction made, so that no id comes twice.
    int64_t lastNumber = 0;
    /// Grows with every writing, to tell the newer of the record and its copy.
    int64_t change = 0;
    Transactions unfinished;
    QV_FIELDS(series, lastNumber, change, unfinished)
  };
  enum class Found { Missing, Held, Damaged, Whole };

  /// Reads a record file, setting it aside when it is damaged.
  Found Load(const char* name, Ledger& ledger);
  void Deliver(const Request& request, std::optional<StoreTransaction> paid, bool isCancelled = false);
  /// Whether the record on disk holds the ledger as it stands.
  bool Record();
  /// Writes `name` with the ledger, giving up pieces of the reserve for it when the disk is full.
  bool Write(const char* name, const std::string& text);
  void KeepReserve();

  std::string currencyCode_;
  FileStore& files_;
  std::vector<StoreProduct> products_;
  std::optional<Request> running_;
  Ledger ledger_;
  /// Those of the record's files that are there but could not be read, and so are left alone.
  std::vector<std::string> held_;
};

}  // namespace qv
