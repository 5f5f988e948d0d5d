#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/framework/Singleton.h"
#include "game/services/ads/IGameAds.h"

namespace qv {

/// Where a rewarded ad is offered.
struct AdSource {
  static constexpr auto kDailyReward = "Daily Reward";
  static constexpr auto kTrail = "Trail";
  static constexpr auto kOnlinePremium = "Online Premium";
  static constexpr auto kTrophyLose = "Trophy Lose";
  static constexpr auto kCoin = "Coin";
  static constexpr auto kTrySong = "Try Song";
  static constexpr auto kOnlineBonus = "Online Bonus";
  static constexpr auto kTreasure = "Treasure";
  static constexpr auto kBattleResult = "PVPResult";
  static constexpr auto kSoloResult = "PVEResult";

  /// The source's name in analytics.
  static std::string_view ItemOf(std::string_view source);
};

namespace Core {

/// The one place where the game asks for ads. Without a back-end, every call is harmless.
class AdsManager : public SingletonMono<AdsManager> {
 public:
  bool mediationSupport = true;
  /// The test panel stands in for every interstitial and rewarded ad.
  bool isTestAds = false;
  Ref<Node> goUITestAds;
  /// An app-open ad is on screen.
  bool isShowOpenAds = false;
  bool isShowAppOpenAds = true;
  /// This device shows no ads at all. Set it before `OnSetup`.
  bool isNoAds = false;

  void Awake() override;
  void Update() override;
  /// Once, at start-up.
  void OnSetup();

  /// `finished` gets true when a ticket paid and false when an ad was watched, and is not called when neither happened.
  /// A player who holds tickets is asked first. `source` is one of `AdSource`.
  void ShowRewardedVideo(Callback<bool> finished, Action watchFailed, std::string_view source);
  /// Without the question about a ticket.
  void ForceShowRewardedVideo(Callback<bool> finished, Action watchFailed);
  void ShowRewardedVideo(std::string type, double amount);
  bool IsRewardedReady();
  void LoadRewardedVideo();
  static void ShowInfoNoAvailableAd();

  /// `finished` is called when the ad closes, or at once when none is shown.
  void ShowInterstitial(Action finished);
  bool IsInterstitialReady();
  void LoadInterstitial();

  void ShowOpenAds(Action finished = {});
  void ShowBanner();
  void HideBanner();
  void ShowMediationDebugger();

  void ShowConsent();
  void ShowPrivacyOptionsForm();

  void UiTestEnable(bool isEnable);
  /// The test panel's close button.
  void OnCloseClicked();
  void TestInterAds();

 private:
  void Init();
  void OnConsentInfoUpdated(const std::string& error);
  /// `beforeAd` runs only when a real ad is about to show.
  void RequestRewardedVideo(Callback<bool> finished, Action watchFailed, const Action& beforeAd);

  std::unique_ptr<IGameAds> _mediation;
  Callback<bool> testAdsCallback;
  Action testInterAdsCallback;
};

}  // namespace Core

using Core::AdsManager;

}  // namespace qv
