#pragma once

#include <memory>
#include <string>
#include <string_view>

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

  /// `url` is an http or https address, or a path on the host.
  WebRequestPtr Get(std::string_view url, RequestLimits limits = {});
  /// The same for a song's bundle.
  WebRequestPtr Download(std::string_view url, RequestLimits limits);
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
