/*
 * Starts the attribution service when the node wakes, and sorts the network of each answer into
 * one of two segments. The segment goes to the field, then to the settings, and last to an
 * analytics event that waits until the cloud is ready.
 */
#include "game/services/attribution/AttributionInit.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/cloud/CloudManager.h"
#include "platform/Platform.h"
#include "platform/settings/SettingsStore.h"

namespace qv {

void AttributionInit::Awake() {
  Scenes::KeepAcrossLoads(GetNode());
  Platform::Get().Attributions().Start({
      .appToken = Platform::Get().ServiceKey("attributionAppToken"),
      .environment = attributionEnvironment,
      .isLogSuppressed = true,
      .sendsInBackground = true,
      .onAttributionChanged = {this, &AttributionInit::OnAttribution},
  });
}

void AttributionInit::OnAttribution(const std::optional<Attribution>& attribution) {
  // An empty answer leaves the field and the stored segment as they were.
  if (!attribution) return Log::Info("OnAttribution null ");
  // A missing network becomes the text "null", which `ResolveSegment` counts as organic.
  const std::string network = attribution->network.value_or("null");
  userSegment = ResolveSegment(network);
  Platform::Get().Settings().SetString(CloudManager::USER_SEGMENT_KEY, userSegment);
  StartRoutine(DelayLogEventUserSegment(network, userSegment));
}

// Matches parts of the name in any case: "Google Organic Search" is organic, "SomeNetwork" is
// paid.
std::string AttributionInit::ResolveSegment(std::string_view source) {
  const std::string lower = ToLower(source);
  const bool isOrganic = Contains(lower, "null") || Contains(lower, "organic") || Contains(lower, "undefined");
  return isOrganic ? kOrganicSegment : kPaidSegment;
}

// The texts are taken by value, since the routine outlives the caller's locals.
Routine AttributionInit::DelayLogEventUserSegment(std::string network, std::string segment) {
  co_await Until([] { return CloudManager::Instance()->IsCloudReady(); });
  LogPlainEvent(AnalyticNameEvent::audience_segment, {{AnalyticNameParameter::content, network + "-" + segment}});
}

void TrackAttributionEvent(std::string_view eventToken) { Platform::Get().Attributions().TrackEvent(eventToken, {}); }

}  // namespace qv
