#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/framework/Singleton.h"
#include "game/services/attribution/AttributionEventName.h"
#include "platform/events/AttributionService.h"

namespace qv {

/// Starts the attribution service, and turns the channel through which the player arrived into a user segment.
class AttributionInit : public SingletonMono<AttributionInit> {
 public:
  AttributionEnvironment attributionEnvironment = AttributionEnvironment::Production;
  /// Empty until an attribution arrives in this run.
  std::string userSegment;

  void Awake() override;
  void OnAttribution(const std::optional<Attribution>& attribution);
  /// "organic" or "paid_user".
  static std::string ResolveSegment(std::string_view source);

 private:
  Routine DelayLogEventUserSegment(std::string network, std::string segment);
};

/// Sends one of `AttributionEventName`, without revenue.
void TrackAttributionEvent(std::string_view eventToken);

}  // namespace qv
