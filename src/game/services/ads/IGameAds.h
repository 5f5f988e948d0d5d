/*
 * Sets the contract between the ads manager and an ad service: set-up, a regular update, and load,
 * readiness and show calls per format.
 */
#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace qv::Core {

/// An ad back-end. Only `AdsManager` talks to it.
class IGameAds {
 public:
  virtual ~IGameAds() = default;

  virtual void Init() = 0;
  virtual void Update() = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsRewardedReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  // In `MediationAds` this form pays through the general reward callback, the next one through the
  // callbacks it is given.
  virtual void ShowRewardedVideo(std::string type, double amount) = 0;
  virtual void ShowRewardedVideo(Callback<bool> finished, Action watchFailed) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(Action finished) = 0;
  virtual void ShowOpenAdIfAvailable(Action finished) = 0;
};

}  // namespace qv::Core
