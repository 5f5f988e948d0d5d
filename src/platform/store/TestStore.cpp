#include "platform/store/TestStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "platform/files/FileStore.h"
#include "platform/store/Currency.h"

namespace qv {

namespace {

/// Far more payments than a record ever counts, and far from the end of its numbers.
constexpr int64_t kMostPayments = int64_t{1} << 40;

/// Not drawn from the game's random source, which a seed makes the same on every run.
std::string NewSeries() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}", random(), random());
}

/// Room that a compressing file system cannot make smaller.
std::string ReserveBytes(size_t size) {
  std::mt19937_64 random(std::random_device{}());
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() | 1);
  return bytes;
}

bool IsRoom(const std::optional<std::string>& piece, size_t size) {
  return piece && piece->size() == size && std::ranges::none_of(*piece, [](char byte) { return byte == '\0'; });
}

}  // namespace

TestStore::TestStore(std::string currencyCode, FileStore& files)
    : currencyCode_(std::move(currencyCode)), files_(files) {
  Ledger copy;
  const Found main = Load(kFile, ledger_);
  const Found spare = Load(kCopy, copy);
  if (spare == Found::Whole && (main != Found::Whole || copy.change > ledger_.change)) {
    if (main != Found::Missing) Log::Warning("The test store takes its record from the copy");
    ledger_ = copy;
  } else if (main != Found::Whole) {
    if (main != Found::Missing || spare != Found::Missing) Log::Error("The test store has lost its record");
    ledger_ = Ledger{};
  }
  // Each start draws a series of its own: a record taken back from an older moment, which counts again from where it
  // stood, then gives no id that was given before, nor do the bare numbers of a record of before.
  ledger_.series = NewSeries();
  KeepReserve();
}

TestStore::Found TestStore::Load(const char* name, Ledger& ledger) {
  const std::optional<std::string> text = files_.Read(name);
  if (!text && !files_.Exists(name)) return Found::Missing;
  const bool isFolder = std::filesystem::is_directory(files_.PathOf(name));
  if (!text && !isFolder) {
    Log::Error("The test store's {} is there but cannot be read; it is left as it is", name);
    held_.emplace_back(name);
    return Found::Held;
  }
  // Read as the store wrote it: an id that is a number is no id of its.
  const JsonResult read = text ? ReadJson(*text, ValueRef::Of(ledger), JsonReading::Strict) : JsonResult{};
  const bool isWhole =
      read.isValid && read.problems.empty() &&
      std::ranges::all_of(read.ignored,
                          [](const std::string& path) {
                            // Those that a record of before lacks.
                            return path == "series" || path == "change";
                          }) &&
      std::ranges::none_of(ledger.unfinished,
                           [](const StoreTransaction& open) { return open.id.empty() || open.productID.empty(); }) &&
      // Numbers that no count of payments reaches, which the next id would overflow.
      ledger.lastNumber >= 0 && ledger.lastNumber < kMostPayments;
  if (isWhole) return Found::Whole;
  // What it held is kept for whoever can read it.
  Log::Error("The test store's {} is damaged; it is set aside", name);
  files_.KeepAside(name);
  ledger = Ledger{};
  return Found::Damaged;
}

void TestStore::Answer(bool isPaid) {
  if (!running_) return;
  const Request request = *std::exchange(running_, std::nullopt);
  if (!isPaid) return Deliver(request, std::nullopt);
  const StoreTransaction paid{.id = fmt::format("{}-{}", ledger_.series, ++ledger_.lastNumber),
                              .productID = request.id};
  ledger_.unfinished.push_back(paid);
  if (Record()) return Deliver(request, paid);
  // Nothing is charged for what no record would remember.
  ledger_.unfinished.pop_back();
  Log::Error("The test store cannot record a payment for {}; it is not made", request.id);
  Deliver(request, std::nullopt);
}

void TestStore::Cancel() {
  if (running_) Deliver(*std::exchange(running_, std::nullopt), std::nullopt, /*isCancelled=*/true);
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

void TestStore::Deliver(const Request& request, std::optional<StoreTransaction> paid, bool isCancelled) {
  const StoreTransaction transaction =
      paid.value_or(StoreTransaction{.productID = request.id, .isCancelled = isCancelled});
  CallAfter(0, {this, [request, transaction, isPaid = paid.has_value()] { request.result(isPaid, transaction); }},
            TimeBase::Real);
}

bool TestStore::Record() {
  ++ledger_.change;
  const std::string text = ToJson(ledger_, JsonStyle::Indented);
  // Either one recorded is enough, as a start takes the newer.
  bool isRecorded = false;
  for (const char* name : {kFile, kCopy}) {
    if (!Contains(held_, name)) isRecorded |= Write(name, text);
  }
  if (isRecorded) KeepReserve();
  return isRecorded;
}

bool TestStore::Write(const char* name, const std::string& text) {
  bool isWritten = files_.Replace(name, text);
  for (const std::string& piece : files_.List(kReserveFolder)) {
    if (isWritten) break;
    if (files_.Remove(fmt::format("{}/{}", kReserveFolder, piece))) isWritten = files_.Replace(name, text);
  }
  return isWritten;
}

void TestStore::KeepReserve() {
  for (int index = 0; index < kReservePieces; ++index) {
    const std::string piece = fmt::format("{}/{}", kReserveFolder, index);
    if (IsRoom(files_.Read(piece), kPieceBytes)) continue;
    // Flushed, as room that a power cut can take back is none. A piece cut short would free too little.
    if (!files_.Replace(piece, ReserveBytes(kPieceBytes))) {
      files_.Remove(piece);
      return;
    }
  }
}

}  // namespace qv
