#pragma once

#include <string>

#include "game/framework/Singleton.h"

namespace qv {

/// Offers an app-open ad whenever the game comes back to the foreground.
class AppOpenAdLauncher : public SingletonMono<AppOpenAdLauncher> {
 public:
  static std::string AppOpenAdUnitId();

  void Awake() override;
  void OnPause(bool isPaused) override;
};

struct AppOpenAdManager : Singleton<AppOpenAdManager> {
  /// The master switch of app-open ads.
  bool ConfigShowAds = true;
};

namespace Core {

/// Stands where a platform that demands consent to tracking would ask for it. This one does not.
class AppTrackingTransparency : public SingletonMono<AppTrackingTransparency> {
 public:
  bool initialized = false;

  void Awake() override;
  void Initialize();

 private:
  Routine WaitForConsent();
};

}  // namespace Core

}  // namespace qv
