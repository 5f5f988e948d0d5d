/*
 * Builds the service nodes under the application root and starts those that need a push once they
 * exist. AddServiceComponents has to run first, because the other functions reach these components
 * through Instance() and use the result unchecked. ReloadCloud runs as a routine beside the game,
 * and ends either when the remote values arrive or after it has set the defaults.
 */
#include "game/app/Services.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/app/standins/StandIns.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AppOpenAds.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/cloud/CloudManager.h"
#include "game/services/purchases/IAPManager.h"
#include "platform/Platform.h"
#include "platform/device/DeviceInfo.h"

namespace qv {

void AddServiceComponents(Node& root) {
  Node& analytics = *root.AddChild("Analytics");
  analytics.Add<GameAnalyticsManager>();
  analytics.Add<TDAnalytic>();
  root.AddChild("Attribution")->Add<AttributionInit>();
  root.AddChild("Cloud")->Add<CloudManager>();
  root.AddChild("Purchases")->Add<IAPManager>();

  Node& ads = *root.AddChild("Ads");
  ads.Add<AppOpenAdLauncher>();
  ads.Add<Core::AppTrackingTransparency>();
  AddStandIns(ads, *ads.Add<AdsManager>());
}

void StartServices(bool isLowDevice) {
  TDAnalytic::Instance()->OnInit();
  // A weak device goes without ads for the run; any other keeps what was set.
  if (isLowDevice) AdsManager::Instance()->isNoAds = true;
  AdsManager::Instance()->OnSetup();
}

Routine ReloadCloud(float timer) {
  constexpr int kMaxWaits = 3;
  CloudManager& cloud = *CloudManager::Instance();
  for (int waits = 0; waits < kMaxWaits; ++waits) {
    // The first pass only waits. With a timer of 5 seconds the cloud is restarted at 5 and 10, and
    // the defaults are set at 15.
    if (waits > 0) cloud.InitializeCloud();
    co_await Seconds(timer);
    if (cloud.remoteConfigManager.isInit) co_return;
  }
  // Reached only when no wait ended with isInit set; the early return above skips both calls.
  RemoteConfigManager::SetupDefaultAfterTimeoutRemoteConfig();
  CountdownManager::Instance()->InitQuest();
}

void LogIdentity() {
  Log::Info("UserSegment: {}", AttributionInit::Instance()->userSegment);
  Log::Info("device ID:{}", Platform::Get().Device().id);
}

}  // namespace qv
