#pragma once

#include <optional>

#include "platform/store/AppStore.h"

namespace qv {

/// The local store, which takes no money. The game draws its payment sheet, and calls `Answer`.
class TestStore final : public AppStore, public Object {
 public:
  /// `Ok` and `Fail` answer without the sheet.
  enum class Mode { Ask, Ok, Fail };

  explicit TestStore(std::string currencyCode) : currencyCode_(std::move(currencyCode)) {}

  Mode mode = Mode::Ask;
  Callback<const StoreProduct&> onSheetWanted;

  /// Ends the running payment, if there is one.
  void Answer(bool isPaid);

  void Initialize(std::vector<StoreProduct> products) override;
  bool IsReady() const override { return !products_.empty(); }
  const StoreProduct* FindProduct(std::string_view id) const override;
  void Purchase(std::string id, Result result) override;
  // There is no review form: both succeed without the player, or fail in `Mode::Fail`.
  void RequestReview(Callback<std::optional<ReviewHandle>> answer) override;
  void LaunchReview(ReviewHandle handle, Callback<bool> answer) override;

 private:
  struct Request {
    std::string id;
    Result result;
  };

  void Deliver(const Request& request, bool isPaid);

  std::string currencyCode_;
  std::vector<StoreProduct> products_;
  std::optional<Request> running_;
};

}  // namespace qv
