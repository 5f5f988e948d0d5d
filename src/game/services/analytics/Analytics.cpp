/*
 * Gives screens short calls that fill in event and parameter names. Player events pass through the
 * analytics manager, which adds the default parameters; plain events go without them. Prompts and
 * purchase clicks are reported to `TDAnalytic` first and then to the manager.
 */
#include "game/services/analytics/Analytics.h"

#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/analytics/TDAnalytic.h"

namespace qv {

using Name = AnalyticNameParameter;

void LogPlayerEvent(std::string_view name, const Parameters& more) {
  // Without a manager instance the event is dropped silently, so screens may call this at any
  // time.
  if (auto* analytics = GameAnalyticsManager::Instance()) analytics->LogEventWithDefaultParams(name, more);
}

void LogPlainEvent(std::string_view name, const Parameters& parameters) {
  if (auto* analytics = GameAnalyticsManager::Instance()) analytics->LogEvent(name, parameters);
}

// The two services differ on an empty item: `TDAnalytic` skips the event with a warning, while the
// manager still logs it.
void LogRewardPrompt(std::string_view item) {
  TDAnalytic::TrackRwPrompt(item);
  LogPlayerEvent(CloudAttributionEventName::rw_prompt, {{Name::item, item}});
}

void LogPurchasePrompt(std::string_view item, std::string_view buyPosition) {
  TDAnalytic::TrackIapPrompt(item, buyPosition);
  LogPlayerEvent(CloudAttributionEventName::iap_prompt, {{Name::item, item}, {Name::buy_position, buyPosition}});
}

void LogPurchaseClick(std::string_view item, std::string_view buyPosition) {
  TDAnalytic::TrackIapPurchase(item, buyPosition);
  LogPlayerEvent(CloudAttributionEventName::iap_purchase, {{Name::item, item}, {Name::buy_position, buyPosition}});
}

void LogPurchaseSucceeded(std::string_view iapId, std::string_view productID) {
  LogPlayerEvent(AnalyticNameEvent::shop_buy_iap, {{Name::iap_id, iapId}, {Name::product_id, productID}});
}

void LogPurchaseFailed(std::string_view iapId, std::string_view productID) {
  LogPlayerEvent(AnalyticNameEvent::shop_buy_iap_fail, {{Name::iap_id, iapId}, {Name::product_id, productID}});
}

void LogItemBought(std::string_view item, std::string_view buyPosition) {
  LogPlayerEvent(CloudAttributionEventName::vx_iap,
                 {{Name::item, item}, {Name::buy_position, buyPosition}, {Name::free_trial, "no"}});
}

void LogPurchaseRevenue(std::string_view eventToken, double price) {
  // A static call, so it needs no manager instance, unlike the logging above.
  GameAnalyticsManager::SetAttributionRevenueEvent(eventToken, price);
}

}  // namespace qv
