#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"

namespace qv {

struct StoreProduct {
  std::string id;
  std::string title;
  /// A sprite's name.
  std::string icon;
  float price = 0;
  /// The store fills in these two.
  std::string localizedPrice;
  std::string isoCurrencyCode;
};

/// A payment that the store has taken. It stays open until the game finishes it, having put what it granted on disk,
/// and every start of the game hears of those still open.
struct StoreTransaction {
  /// Empty for a payment that was not made.
  std::string id;
  std::string productID;
  /// Not paid because the player said no, which is no failure; never stored.
  bool isCancelled = false;
  QV_FIELDS(id, productID)
};

/// Good for one launch of the review flow.
enum class ReviewHandle {};

/// Sells the game's products for money.
class AppStore {
 public:
  /// With whether it was paid, and the transaction, whose product is the one that was asked for.
  using Result = Callback<bool, StoreTransaction>;
  using Transactions = std::vector<StoreTransaction>;

  virtual ~AppStore() = default;

  /// `unfinished` answers once, in a later frame, with the transactions that earlier runs left open.
  virtual void Initialize(std::vector<StoreProduct> products, Callback<Transactions> unfinished) = 0;
  /// Whether the product data have arrived.
  virtual bool IsReady() const = 0;
  /// Null for an unknown product, and until the store is ready.
  virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
  /// Answers exactly once, in a later frame. It fails for an unknown product, and while another payment runs.
  virtual void Purchase(std::string id, Result result) = 0;
  /// Closes a paid transaction, once what it bought is safe; an unknown id changes nothing.
  virtual void Finish(const std::string& transactionID) = 0;

  // The in-app review flow. Both answer exactly once, in a later frame.
  /// Answers with none on an error.
  virtual void RequestReview(Callback<std::optional<ReviewHandle>> answer) = 0;
  /// Answers whether the review was shown.
  virtual void LaunchReview(ReviewHandle handle, Callback<bool> answer) = 0;
};

}  // namespace qv
