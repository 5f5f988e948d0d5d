#pragma once

#include <string>

namespace qv {

/// The names under which an offer is reported. Their uneven numbering is what the dashboards know.
struct OfferEvents {
  enum class Kind { Pack, Card, TrailStep };

  /// The end of a payment.
  void LogSold(const std::string& productID) const;
  void LogFailed(const std::string& productID) const;

  Kind kind = Kind::Pack;
  /// In prompts and clicks.
  std::string item;
  std::string iapId;
  std::string failedIapId = iapId;
  /// In "vx_iap".
  std::string soldItem = item;
  /// The offer's own event, which has no parameters.
  std::string soldEvent;
  /// One of `AttributionEventName`.
  std::string revenueToken;
};

/// Where the player met the offer.
inline const char* BuyPosition(bool isInShop) { return isInShop ? "shop" : "icon"; }

}  // namespace qv
