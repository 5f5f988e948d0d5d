/*
 * Runs each request on a thread of its own, which drives one curl handle until it ends or is
 * cancelled. `Get` shares a `Transfer` between that thread, the worker list and the `Request` it
 * returns, so the request may be dropped while the thread still runs. The two sides talk through
 * the atomics: the caller sets `isCanceled`, the worker sets `progress` and, at the end, `isDone`.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <algorithm>
#include <atomic>

namespace qv {
namespace {

constexpr auto kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 10;
/// How soon a cancel is noticed.
constexpr int kPollMilliseconds = 20;
// Any other final status is reported as an error, 204 included.
constexpr long kStatusOk = 200;

}  // namespace

struct HttpClient::Transfer {
  std::string url;
  RequestLimits limits;
  std::atomic<bool> isCanceled = false;
  std::atomic<float> progress = 0;
  /// The worker owns `answer` until it sets this.
  std::atomic<bool> isDone = false;
  WebAnswer answer;

  void Run() {
    CURL* easy = curl_easy_init();
    if (easy) {
      Configure(easy);
      Conclude(easy, Perform(easy));
      curl_easy_cleanup(easy);
    } else {
      answer.error = curl_easy_strerror(CURLE_FAILED_INIT);
    }
    // Must stay last: this store is what makes the finished `answer` visible to the caller's
    // thread, which reads it without a lock.
    isDone = true;
  }

  void Configure(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // What began encrypted stays so.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A cancel does not wait for a name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Curl takes 0 as no limit of ours, so 0 seconds becomes 1 millisecond.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.timeoutSeconds * 1000)));
    // Together with the next option this ends a transfer that stays below 1 byte a second for
    // `stallSeconds`.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, limits.stallSeconds));
    // Lets curl refuse by the announced length; `Receive` counts the bytes for answers that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  // Returning less than `count` makes curl stop with a write error. With a limit of 100 and 90
  // bytes held, 10 more fit and 11 end the transfer. The unnamed argument is curl's item size,
  // which is always 1.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.answer.body.size() + count > transfer.limits.maxBytes) return 0;
    transfer.answer.body.append(bytes, count);
    return count;
  }

  CURLcode Perform(CURL* easy) {
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, easy);
    int count = 0;
    // The multi interface is used for a single handle because it gives control back between steps,
    // where a cancel can be seen.
    while (!isCanceled && curl_multi_perform(multi, &count) == CURLM_OK && count > 0) {
      curl_off_t length = 0;
      curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      // Curl gives -1 for an unknown length, and progress then stays where it was.
      if (length > 0) progress = std::min(1.f, static_cast<float>(answer.body.size()) / static_cast<float>(length));
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* end = curl_multi_info_read(multi, &count);
    // No message means that the loop was left before the transfer ended, by a cancel or a failure
    // of `multi`.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    return result;
  }

  void Conclude(CURL* easy, CURLcode result) {
    long status = 0;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_RETRY_AFTER, &retryAfter);
    answer.status = static_cast<int>(status);
    answer.retryAfterSeconds = static_cast<double>(retryAfter);
    if (result != CURLE_OK) {
      // A write error comes from `Receive` refusing bytes over the limit, so it is reported as a
      // file that is too large.
      answer.error = curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
    } else if (status != kStatusOk) {
      answer.error = fmt::format("HTTP status {}", status);
    }
    if (!answer.Succeeded()) answer.body.clear();
  }
};

class HttpClient::Request final : public WebRequest {
 public:
  explicit Request(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
  // Does not wait: the thread holds its own share of the transfer and ends by itself.
  ~Request() override { transfer_->isCanceled = true; }

  bool IsDone() override { return transfer_->isDone; }
  float Progress() const override { return transfer_->progress; }
  const WebAnswer& Answer() const override { return transfer_->answer; }

 private:
  std::shared_ptr<Transfer> transfer_;
};

HttpClient::~HttpClient() {
  // All are cancelled before the first thread is joined, which happens as `workers_` is destroyed,
  // so the waits overlap.
  for (Worker& worker : workers_) worker.transfer->isCanceled = true;
}

WebRequestPtr HttpClient::Get(const std::string& url, RequestLimits limits) {
  // A static local is initialised once, even with several callers, and here before any worker uses
  // curl.
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  // Erasing a worker joins its thread, which has next to nothing left to do once `isDone` is set.
  workers_.remove_if([](const Worker& worker) { return worker.transfer->isDone.load(); });
  const auto transfer = std::make_shared<Transfer>();
  transfer->url = url;
  transfer->limits = limits;
  workers_.push_back({transfer, std::jthread([transfer] { transfer->Run(); })});
  return std::make_unique<Request>(transfer);
}

bool HttpClient::HasOpenRequests() const {
  return std::ranges::any_of(workers_, [](const Worker& worker) { return !worker.transfer->isDone; });
}

}  // namespace qv
