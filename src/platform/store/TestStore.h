#pragma once

#include <cstdint>
#include <optional>

#include "platform/store/AppStore.h"

namespace qv {

class FileStore;

/// The local store, which takes no money. The game draws its payment sheet, and calls `Answer`.
///
/// As a real store keeps its record on its own servers, this one keeps the open transactions in a file of its own,
/// and writes it before a payment counts as made. So that a full disk cannot stop that, it holds some room in reserve,
/// in pieces of a disk block, and gives up a piece at a time for the record when nothing else is left, so that no more
/// is freed than the record takes. A payment that cannot be recorded at all is not made.
class TestStore final : public AppStore, public Object {
 public:
  /// `Ok` and `Fail` answer without the sheet.
  enum class Mode { Ask, Ok, Fail };

  static constexpr auto kFile = "store/transactions.json";
  static constexpr auto kReserveFolder = "store/reserve";
  /// Each takes one block of the disk; together enough for many payments and their finishing.
  static constexpr int kReservePieces = 16;
  static constexpr size_t kPieceBytes = 4096;

  TestStore(std::string currencyCode, FileStore& files);

  Mode mode = Mode::Ask;
  Callback<const StoreProduct&> onSheetWanted;

  /// Ends the running payment, if there is one.
  void Answer(bool isPaid);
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
    /// Of the last transaction made, so that no id comes twice.
    int64_t lastNumber = 0;
    Transactions unfinished;
    QV_FIELDS(lastNumber, unfinished)
  };

  void Deliver(const Request& request, std::optional<StoreTransaction> paid);
  /// Whether the record on disk holds the ledger as it stands.
  bool Record();
  void KeepReserve();

  std::string currencyCode_;
  FileStore& files_;
  std::vector<StoreProduct> products_;
  std::optional<Request> running_;
  Ledger ledger_;
};

}  // namespace qv
