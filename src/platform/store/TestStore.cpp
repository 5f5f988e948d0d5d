#include "platform/store/TestStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "platform/files/FileStore.h"
#include "platform/store/Currency.h"

namespace qv {

TestStore::TestStore(std::string currencyCode, FileStore& files)
    : currencyCode_(std::move(currencyCode)), files_(files) {
  const std::optional<std::string> text = files_.Read(kFile);
  if (text && !FromJson(*text, ledger_).isValid) {
    // What it held is kept for whoever can read it, and the store begins anew. Its numbers may come again: the game
    // forgets those of transactions that are no longer open at each start.
    Log::Error("The test store's record cannot be read; it is set aside");
    files_.KeepAside(kFile);
    ledger_ = Ledger{};
  }
  KeepReserve();
}

void TestStore::Answer(bool isPaid) {
  if (!running_) return;
  const Request request = *std::exchange(running_, std::nullopt);
  if (!isPaid) return Deliver(request, std::nullopt);
  const StoreTransaction paid{.id = std::to_string(++ledger_.lastNumber), .productID = request.id};
  ledger_.unfinished.push_back(paid);
  if (Record()) return Deliver(request, paid);
  // Nothing is charged for what no record would remember.
  ledger_.unfinished.pop_back();
  Log::Error("The test store cannot record a payment for {}; it is not made", request.id);
  Deliver(request, std::nullopt);
}

void TestStore::Initialize(std::vector<StoreProduct> products, Callback<Transactions> unfinished) {
  for (StoreProduct& product : products) {
    product.localizedPrice = FormatPrice(product.price, currencyCode_);
    product.isoCurrencyCode = currencyCode_;
  }
  CallAfter(0,
            {this,
             [this, products, unfinished] {
               products_ = products;
               unfinished(ledger_.unfinished);
             }},
            TimeBase::Real);
}

const StoreProduct* TestStore::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products_, id, &StoreProduct::id);
  return found == products_.end() ? nullptr : &*found;
}

void TestStore::Purchase(std::string id, Result result) {
  const StoreProduct* product = FindProduct(id);
  Request request{std::move(id), std::move(result)};
  if (!product || running_) return Deliver(request, std::nullopt);
  running_ = std::move(request);
  if (mode == Mode::Ask) {
    onSheetWanted(*product);
  } else {
    Answer(mode == Mode::Ok);
  }
}

void TestStore::Finish(const std::string& transactionID) {
  // Left open when the record cannot be written, so it comes again at the next start, which the game expects.
  if (std::erase_if(ledger_.unfinished, [&](const auto& open) { return open.id == transactionID; })) Record();
}

void TestStore::RequestReview(Callback<std::optional<ReviewHandle>> answer) {
  const auto handle = mode == Mode::Fail ? std::nullopt : std::optional(ReviewHandle{});
  CallAfter(0, {this, [answer, handle] { answer(handle); }}, TimeBase::Real);
}

void TestStore::LaunchReview(ReviewHandle /*handle*/, Callback<bool> answer) {
  CallAfter(0, {this, [answer, isShown = mode != Mode::Fail] { answer(isShown); }}, TimeBase::Real);
}

void TestStore::Deliver(const Request& request, std::optional<StoreTransaction> paid) {
  const StoreTransaction transaction = paid.value_or(StoreTransaction{.productID = request.id});
  CallAfter(0, {this, [request, transaction, isPaid = paid.has_value()] { request.result(isPaid, transaction); }},
            TimeBase::Real);
}

bool TestStore::Record() {
  const std::string text = ToJson(ledger_, JsonStyle::Indented);
  bool isRecorded = files_.Replace(kFile, text);
  for (const std::string& piece : files_.List(kReserveFolder)) {
    if (isRecorded) break;
    if (files_.Remove(fmt::format("{}/{}", kReserveFolder, piece))) isRecorded = files_.Replace(kFile, text);
  }
  if (isRecorded) KeepReserve();
  return isRecorded;
}

void TestStore::KeepReserve() {
  for (int index = 0; index < kReservePieces; ++index) {
    const std::string piece = fmt::format("{}/{}", kReserveFolder, index);
    if (files_.Exists(piece)) continue;
    // Not flushed, as a piece lost to a power cut only leaves less in reserve. A piece cut short would free too little.
    if (!files_.Append(piece, std::string(kPieceBytes, '\0'))) {
      files_.Remove(piece);
      return;
    }
  }
}

}  // namespace qv
