#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace qv {

class EventLog;

/// The channel through which the player arrived.
struct Attribution {
  std::optional<std::string> network;
};

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionSettings {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  bool isLogSuppressed = false;
  bool sendsInBackground = false;
  /// When the attribution is first known, and whenever it changes.
  Callback<const std::optional<Attribution>&> onAttributionChanged;
};

struct Revenue {
  double amount = 0;
  std::string currency;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Start(const AttributionSettings& settings) = 0;
  /// `tokenName` names the service key that holds the event's token.
  virtual void TrackEvent(std::string_view tokenName, const std::optional<Revenue>& revenue) = 0;
  virtual void TrackAdRevenue(std::string_view source, const Revenue& revenue) = 0;
};

/// Writes "attribution" to the log, and reports every new installation as "Organic".
std::shared_ptr<AttributionService> MakeLocalAttribution(EventLog& log);

}  // namespace qv
