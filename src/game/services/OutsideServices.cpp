/*
 * Asks each service singleton for its instance and drops the result, as the call is made for its
 * effect alone. They are asked in the order written, analytics first and purchases last.
 */
#include "game/services/OutsideServices.h"

#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AppOpenAds.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/cloud/CloudManager.h"
#include "game/services/purchases/IAPManager.h"

namespace qv {

void WakeOutsideServices() {
  GameAnalyticsManager::Instance();
  AttributionInit::Instance();
  CloudManager::Instance();
  AdsManager::Instance();
  AppOpenAdLauncher::Instance();
  Core::AppTrackingTransparency::Instance();
  IAPManager::Instance();
}

}  // namespace qv
