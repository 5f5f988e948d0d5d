#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "platform/net/WebRequest.h"

namespace qv {

class HttpClient;
class WallClock;

enum class DownloadMode { Ok, Stall, Fail };

/// The way to the host, which is a web server or else the packed site.
class Network {
 public:
  Network(std::string host, const WallClock& clock);
  ~Network();

  /// With the local host, always; with a web server, while the machine has a way to it.
  bool IsReachable() const;
  /// The web server's name or address when it runs on this machine, as in a test; empty otherwise.
  std::string HostOnThisMachine() const;

  /// `url` is an http or https address, or a path on the host.
  WebRequestPtr Get(std::string_view url, RequestLimits limits = {});
  /// The same for a song's bundle.
  WebRequestPtr Download(std::string_view url, RequestLimits limits);
  /// The time in UTC by the network time protocol: the packed site's, or with a web server the answer of the time
  /// server `server`, which is asked on a thread of its own. None at once while offline, and none from a server that
  /// has not answered within `timeoutSeconds`.
  std::future<std::optional<DateTime>> AskTime(const std::string& server, int timeoutSeconds);
  /// Whether a real server is being waited for.
  bool HasOpenRequests() const;

  // Trouble that a test can make.
  bool isCutOff = false;
  DownloadMode downloadMode = DownloadMode::Ok;

 private:
  std::string host_;
  const WallClock& clock_;
  std::unique_ptr<HttpClient> http_;
};

}  // namespace qv
