#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Parameter.h"

namespace qv {

class EventLog;

struct TrackingSettings {
  enum class Mode { Normal, Debug };
  /// The events that the service reports by itself.
  enum AutoEvent { kAppStart = 1, kAppEnd = 2, kAppInstall = 32 };

  std::string appId;
  std::string endpoint;
  Mode mode = Mode::Normal;
  bool isLogging = false;
  int autoEvents = 0;
};

/// The second analytics service.
class TrackingService {
 public:
  virtual ~TrackingService() = default;

  virtual void Start(const TrackingSettings& settings) = 0;
  /// May throw.
  virtual void Track(std::string_view name, const Parameters& properties) = 0;
};

/// Writes "tracking" to the log.
std::shared_ptr<TrackingService> MakeLocalTracking(EventLog& log);

}  // namespace qv
