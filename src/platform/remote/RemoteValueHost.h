#pragma once

#include "engine/core/Callback.h"
#include "platform/remote/RemoteValues.h"

namespace qv {

struct RemoteAnswer {
  enum class Kind { Values, Throttled, Error, Canceled };

  Kind kind = Kind::Error;
  RemoteValues values;
  /// For `Throttled`: how long the host wants to be left alone.
  double retryAfterSeconds = 0;
};

/// The name of the values' file on a site, and of the file in the data folder that the local host lays over them.
inline constexpr auto kRemoteValuesFile = "remote-config.json";

/// Where remote values come from.
class RemoteValueHost {
 public:
  virtual ~RemoteValueHost() = default;

  /// Answers exactly once, on the main thread, within the time-out; it may answer before returning.
  virtual void Request(double timeoutSeconds, Callback<const RemoteAnswer&> answer) = 0;
};

}  // namespace qv
