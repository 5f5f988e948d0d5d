/*
 * Reports how an offer's payment ended, in an order and with events that depend on the offer's
 * kind.
 */
#include "game/shop/offers/OfferEvents.h"

#include "game/data/tables/ConfigIAP.h"
#include "game/services/analytics/Analytics.h"

namespace qv {

void OfferEvents::LogSold(const std::string& productID) const {
  constexpr auto kPosition = "popup";
  // The success is logged once per sale: for a pack before all else, for a card or a trail step
  // after the offer's own event.
  if (kind == Kind::Pack) LogPurchaseSucceeded(iapId, productID);
  if (kind == Kind::Card) {
    LogPlayerEvent(CloudAttributionEventName::vx_iap,
                   {{AnalyticNameParameter::item, soldItem}, {AnalyticNameParameter::buy_position, kPosition}});
  } else {
    LogItemBought(soldItem, kPosition);
  }
  LogPurchaseRevenue(revenueToken, ConfigIAP::Instance()->GetPriceByProductID(productID));
  LogPlainEvent(soldEvent);
  if (kind != Kind::Pack) LogPurchaseSucceeded(iapId, productID);
}

void OfferEvents::LogFailed(const std::string& productID) const { LogPurchaseFailed(failedIapId, productID); }

}  // namespace qv
