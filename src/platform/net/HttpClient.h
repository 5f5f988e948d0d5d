#pragma once

#include <list>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/WebRequest.h"

namespace qv {

/// Fetches http and https addresses, each on a thread of its own. Certificates are checked.
class HttpClient {
 public:
  /// Cancels what is still open, and waits for it to end.
  ~HttpClient();

  WebRequestPtr Get(const std::string& url, RequestLimits limits);
  bool HasOpenRequests() const;

 private:
  struct Transfer;
  class Request;
  struct Worker {
    std::shared_ptr<Transfer> transfer;
    std::jthread thread;
  };

  std::list<Worker> workers_;
};

}  // namespace qv
