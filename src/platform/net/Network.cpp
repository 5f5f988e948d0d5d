/*
 * Decides where a request goes: a full address to `HttpClient`, a bare path to the host, or to the
 * local site when no host is set. `Download` is `Get` with modes that make it fail or wait.
 * `AskTime` likewise answers locally without a host, and otherwise asks the time server on a
 * separate thread. `isCutOff` turns all of them away, though a stalled download learns of it when
 * it begins.
 */
#include "platform/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <algorithm>
#include <array>
#include <thread>

#include "engine/core/Strings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LocalSite.h"
#include "platform/net/TimeProtocol.h"

namespace qv {
namespace {

/// A download that waits to begin for as long as downloads are stalled.
class StalledRequest final : public WebRequest {
 public:
  // Copies the address, since the download begins after the caller's view may be gone. The network
  // is held by reference and must outlive the request.
  StalledRequest(Network& network, std::string_view url, RequestLimits limits)
      : network_(network), url_(url), limits_(limits) {}

  bool IsDone() override {
    // Polling is what starts the download. The mode is tested first because `Download` would
    // otherwise return another stalled request.
    if (!request_ && network_.downloadMode != DownloadMode::Stall) request_ = network_.Download(url_, limits_);
    return request_ && request_->IsDone();
  }
  float Progress() const override { return request_ ? request_->Progress() : 0; }
  // `request_` is null until `IsDone` has started the download, so call this after that has
  // returned true.
  const WebAnswer& Answer() const override { return request_->Answer(); }

 private:
  Network& network_;
  std::string url_;
  RequestLimits limits_;
  WebRequestPtr request_;
};

bool IsOnThisMachine(std::string_view host) {
  constexpr std::array kNames{"://localhost", "://127.", "://[::1]"};
  return std::ranges::any_of(kNames, [&](const char* name) { return Contains(host, name); });
}

bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  // When the system will not say, trying is better than refusing.
  if (getifaddrs(&first) != 0) return true;
  bool found = false;
  for (const ifaddrs* entry = first; entry && !found; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Masking both flags and comparing with one asks for an interface that is running and is not
    // the loopback.
    found =
        (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(first);
  return found;
}

}  // namespace

Network::Network(std::string host, const WallClock& clock)
    : host_(std::move(host)), clock_(clock), http_(std::make_unique<HttpClient>()) {
  if (!host_.empty() && !host_.ends_with('/')) host_ += '/';
}

Network::~Network() = default;

bool Network::IsReachable() const {
  // Neither the local site nor a server on this machine needs a network interface.
  return !isCutOff && (host_.empty() || IsOnThisMachine(host_) || HasNetworkInterface());
}

std::string Network::HostOnThisMachine() const {
  if (!IsOnThisMachine(host_)) return "";
  const std::size_t start = host_.find("://") + 3;
  const std::string place = host_.substr(start, host_.find('/', start) - start);
  // Without its port: "[::1]:8080" is "[::1]", "127.0.0.1:8080" is "127.0.0.1".
  const std::size_t port = place.starts_with('[') ? place.find(']') + 1 : place.find(':');
  // With no port, `find` gives `npos` and the whole of `place` is returned.
  return place.substr(0, port);
}

WebRequestPtr Network::Get(std::string_view url, RequestLimits limits) {
  if (isCutOff) return FailedRequest("No network");
  if (Contains(url, "://")) return http_->Get(std::string(url), limits);
  if (url.starts_with('/')) url.remove_prefix(1);
  if (!host_.empty()) return http_->Get(host_ + std::string(url), limits);
  return std::make_unique<AnsweredRequest>(AnswerFromLocalSite(url, clock_));
}

WebRequestPtr Network::Download(std::string_view url, RequestLimits limits) {
  if (downloadMode == DownloadMode::Fail) return FailedRequest("The connection was lost");
  if (downloadMode == DownloadMode::Stall) return std::make_unique<StalledRequest>(*this, url, limits);
  return Get(url, limits);
}

std::future<std::optional<DateTime>> Network::AskTime(const std::string& server, int timeoutSeconds) {
  std::promise<std::optional<DateTime>> answer;
  std::future<std::optional<DateTime>> time = answer.get_future();
  if (!IsReachable()) {
    // Here and in the local case the value is set before returning, so the future is ready at
    // once.
    answer.set_value(std::nullopt);
  } else if (host_.empty()) {
    answer.set_value(ReadTimeReply(AnswerTimeFromLocalSite(clock_)));
  } else {
    // A name look-up cannot be interrupted, so nothing waits for the thread.
    std::thread([answer = std::move(answer), server, timeoutSeconds]() mutable {
      // Works on its own copies and not on `this`, so the `Network` may be gone by the time the
      // answer comes.
      answer.set_value(QueryTimeServer(server, timeoutSeconds));
    }).detach();
  }
  return time;
}

bool Network::HasOpenRequests() const { return http_->HasOpenRequests(); }

}  // namespace qv
