/*
 * Asks the ads manager for an app-open ad when a pause ends, and keeps the nodes of both classes
 * here alive across scene loads.
 */
#include "game/services/ads/AppOpenAds.h"

#include "engine/core/Log.h"
#include "game/services/ads/AdsManager.h"
#include "platform/Platform.h"

namespace qv {

constexpr double kConsentWait = 0.5;

std::string AppOpenAdLauncher::AppOpenAdUnitId() { return Platform::Get().ServiceKey("appOpenAdUnitId"); }

void AppOpenAdLauncher::Awake() { Scenes::KeepAcrossLoads(GetNode()); }

void AppOpenAdLauncher::OnPause(bool isPaused) {
  // The pause callback comes for both directions; going to the background ends here, and only a
  // resume reaches the ads manager.
  if (isPaused) return;
  Log::Error("pause");
  AdsManager::Instance()->ShowOpenAds();
}

void Core::AppTrackingTransparency::Awake() {
  Scenes::KeepAcrossLoads(GetNode());
  Initialize();
}

void Core::AppTrackingTransparency::Initialize() {
  initialized = false;
  StartRoutine(WaitForConsent());
}

Routine Core::AppTrackingTransparency::WaitForConsent() {
  initialized = true;
  co_await Seconds(kConsentWait);
}

}  // namespace qv
