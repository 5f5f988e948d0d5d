#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace qv {

struct CurrencyRegionGroup {
  /// "US", "EU" or, also for an unknown ISO 4217 code, "ASIA".
  static std::string_view GetRegionGroup(std::string_view currencyCode);
};

/// Tells the player's region group from the currency of the store's prices.
class GeoIPFetcher : public Component {
 public:
  void Start() override { StartRoutine(FindRegion()); }

 private:
  Routine FindRegion();
};

}  // namespace qv
