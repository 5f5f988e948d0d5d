#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "platform/remote/RemoteValueHost.h"

namespace qv {

class Network;
class WebRequest;

/// Reads the values from their file on a web server.
class WebValueHost final : public RemoteValueHost, public Object {
 public:
  explicit WebValueHost(Network& network) : network_(network) {}

  void Request(double timeoutSeconds, Callback<const RemoteAnswer&> answer) override;

 private:
  void Poll(const std::shared_ptr<WebRequest>& request, const Callback<const RemoteAnswer&>& answer);

  Network& network_;
};

}  // namespace qv
