#include "platform/store/TestStore.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scheduler.h"
#include "platform/store/Currency.h"

namespace qv {

void TestStore::Answer(bool isPaid) {
  if (running_) Deliver(*std::exchange(running_, std::nullopt), isPaid);
}

void TestStore::Initialize(std::vector<StoreProduct> products) {
  for (StoreProduct& product : products) {
    product.localizedPrice = FormatPrice(product.price, currencyCode_);
    product.isoCurrencyCode = currencyCode_;
  }
  CallAfter(0, {this, [this, products] { products_ = products; }}, TimeBase::Real);
}

const StoreProduct* TestStore::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products_, id, &StoreProduct::id);
  return found == products_.end() ? nullptr : &*found;
}

void TestStore::Purchase(std::string id, Result result) {
  const StoreProduct* product = FindProduct(id);
  Request request{std::move(id), std::move(result)};
  if (!product || running_) return Deliver(request, false);
  running_ = std::move(request);
  if (mode == Mode::Ask) {
    onSheetWanted(*product);
  } else {
    Answer(mode == Mode::Ok);
  }
}

void TestStore::RequestReview(Callback<std::optional<ReviewHandle>> answer) {
  const auto handle = mode == Mode::Fail ? std::nullopt : std::optional(ReviewHandle{});
  CallAfter(0, {this, [answer, handle] { answer(handle); }}, TimeBase::Real);
}

void TestStore::LaunchReview(ReviewHandle /*handle*/, Callback<bool> answer) {
  CallAfter(0, {this, [answer, isShown = mode != Mode::Fail] { answer(isShown); }}, TimeBase::Real);
}

void TestStore::Deliver(const Request& request, bool isPaid) {
  CallAfter(0, {this, [request, isPaid] { request.result(isPaid, request.id); }}, TimeBase::Real);
}

}  // namespace qv
