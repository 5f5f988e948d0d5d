#pragma once

#include <string>
#include <string_view>

#include "game/services/ads/AdsManager.h"
#include "game/services/ads/IGameAds.h"

namespace qv {

struct AdInfo;

struct MediationKeys {
  std::string sdkKey;
  /// Empty for no banner.
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
};

/// The seconds before the next try, after that many failed loads in a row.
double AdRetryDelay(int failures);

/// Drives the mediation service: loads ahead, retries, keeps the interstitial cooldown and reports revenue.
class MediationAds final : public Core::IGameAds, public Object {
 public:
  MediationAds(AdsManager* target, MediationKeys keys, Callback<std::string, double> rewardedCallback = {},
               Action openedCallback = {}, Action closedCallback = {});

  void Init() override;
  void Update() override;
  void ShowMediationDebugger() override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsRewardedReady() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(std::string type, double amount) override;
  void ShowRewardedVideo(Callback<bool> finished, Action watchFailed) override;
  bool IsInterstitialReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial(Action finished) override;
  void ShowOpenAdIfAvailable(Action finished) override;

 private:
  void OnSdkInitialized();
  void InitAOA();
  void InitBanner();
  void InitInterstitial();
  void InitRewardedVideo();

  void OnAppOpenHidden();
  void OnInterstitialLoadFailed();
  void OnInterstitialHidden();
  void OnInterstitialDisplayFailed();
  void FinishInterstitial();
  void OnRewardedLoaded();
  void OnRewardedLoadFailed();
  void OnRewardedDisplayed();
  void OnRewardReceived();
  void OnRewardedHidden();
  void OnRewardedRevenue(const AdInfo& ad);
  void RestartSound();

  Ref<AdsManager> _target;
  MediationKeys keys_;
  Callback<std::string, double> _rewardedCallback;
  Action _openedCallback;
  /// The completion of the interstitial on screen.
  Action _closedCallback;
  Callback<bool> _customRewardedCallback;
  Action _watchFailed;
  Action _customAOACallback;
  bool _hasRewarded = false;
  std::string _rewardedType;
  double _rewardedAmount = 0;
  int _interstitialRetryAttempt = 0;
  int _rewardedRetryAttempt = 0;
  /// In seconds of game time.
  float countdownInterAds = 0;
};

}  // namespace qv
