#pragma once

#include <string_view>

#include "game/services/analytics/AnalyticNames.h"
#include "platform/events/Parameter.h"

// What screens report, a line each.

namespace qv {

/// Logs the player's ten default parameters, followed by `more`:
///
///     LogPlayerEvent(AnalyticNameEvent::daily_claim, {{AnalyticNameParameter::type, 1}});
void LogPlayerEvent(std::string_view name, const Parameters& more = {});
/// Logs exactly these parameters.
void LogPlainEvent(std::string_view name, const Parameters& parameters = {});

// These tell both analytics services.

/// A reward for an ad is on offer.
void LogRewardPrompt(std::string_view item);
/// A product is on offer.
void LogPurchasePrompt(std::string_view item, std::string_view buyPosition);
/// Its buy button was pressed.
void LogPurchaseClick(std::string_view item, std::string_view buyPosition);

// The end of a payment.

/// "shop_buy_iap" and "shop_buy_iap_fail".
void LogPurchaseSucceeded(std::string_view iapId, std::string_view productID);
void LogPurchaseFailed(std::string_view iapId, std::string_view productID);
/// "vx_iap", which was no free trial.
void LogItemBought(std::string_view item, std::string_view buyPosition);
/// The attribution's revenue event, with one of `AttributionEventName` and a price in dollars. Testers send none.
void LogPurchaseRevenue(std::string_view eventToken, double price);

}  // namespace qv
