/*
 * Takes the game's requests for ads and decides whether a ticket, the test panel, the mediation
 * back-end or nothing at all answers them. OnSetup creates the back-end, and the calls before it,
 * or on a device without ads, find none and fall through their null checks. In test mode the
 * callbacks wait in two members until the panel is closed. The consent form is fetched and shown
 * in a chain of callbacks that stops at the first error.
 */
#include "game/services/ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/save/GameSave.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/ads/AppOpenAds.h"
#include "game/services/ads/MediationAds.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetwork.h"
#include "platform/net/Network.h"

namespace qv {
namespace {

constexpr std::pair<std::string_view, std::string_view> kSourceItems[] = {
    {AdSource::kDailyReward, "daily_reclaim"},
    {AdSource::kTrail, "trail"},
    {AdSource::kOnlinePremium, "online_premium"},
    {AdSource::kTrophyLose, "trophy_lose"},
    {AdSource::kCoin, "free_coin"},
    {AdSource::kTrySong, "try_song"},
    {AdSource::kOnlineBonus, "online_claimnow"},
    {AdSource::kTreasure, "treasure"},
};

MediationKeys ReadMediationKeys() {
  const Platform& platform = Platform::Get();
  return {.sdkKey = platform.ServiceKey("mediationSDKKey"),
          .bannerAdUnitId = platform.ServiceKey("mediationBannerUnitId"),
          .interstitialAdUnitId = platform.ServiceKey("mediationInterstitialUnitId"),
          .rewardedAdUnitId = platform.ServiceKey("mediationRewardedUnitId")};
}

void LogRewardClick(std::string_view source) {
  // The first event carries the source as the game names it, the second the item name from the
  // table.
  LogPlayerEvent(CloudAttributionEventName::rw_click, {{AnalyticNameParameter::item, source}});
  TDAnalytic::TrackRwClick(AdSource::ItemOf(source));
}

void OnConsentFormDismissed(const std::string& error) {
  if (!error.empty()) return Log::Error("{}", error);
  if (Platform::Get().Ads().CanRequestAds()) Log::Info("consent done");
}

void OnPrivacyFormDismissed(const std::string& error) {
  if (!error.empty()) Log::Error("Error showing privacy options form with error: {}", error);
}

}  // namespace

std::string_view AdSource::ItemOf(std::string_view source) {
  for (const auto& [known, item] : kSourceItems) {
    // "Coin" gives "free_coin". The two result screens are not in the table, so "PVPResult" ends
    // at "double_rw".
    if (known == source) return item;
  }
  return "double_rw";
}

// Keeps the back-end and any waiting callbacks alive when the scene changes.
void AdsManager::Awake() { Scenes::KeepAcrossLoads(GetNode()); }

void AdsManager::Update() {
  if (_mediation) _mediation->Update();
}

void AdsManager::OnSetup() {
  // Leaves before the back-end exists and before consent is asked, so later calls find nothing to
  // show.
  if (isNoAds) return;
  if (mediationSupport) _mediation = std::make_unique<MediationAds>(this, ReadMediationKeys());
  Init();
  if (!isTestAds) UiTestEnable(false);
}

void AdsManager::Init() {
  if (_mediation) _mediation->Init();
  ShowConsent();
}

void AdsManager::ShowRewardedVideo(Callback<bool> finished, Action watchFailed, std::string_view source) {
  // This comes before the checks for ads, so a ticket can be offered even when no ad is ready. The
  // screen may outlive this call and gets its own copy of the source.
  if (CurrentSave().AdTicket > 0) {
    return Screens()->ShowUI(
        UIIndex::UISkipTicketConfirmation,
        UISkipTicketConfirmationParam{
            .callback = std::move(finished), .isIngame = SceneName::IsMatch(), .source = std::string(source)});
  }
  // Holding a mere view of the source is enough here, because the click is logged before
  // RequestRewardedVideo returns.
  RequestRewardedVideo(std::move(finished), std::move(watchFailed), {this, [source] { LogRewardClick(source); }});
}

void AdsManager::ForceShowRewardedVideo(Callback<bool> finished, Action watchFailed) {
  RequestRewardedVideo(std::move(finished), std::move(watchFailed), {});
}

void AdsManager::RequestRewardedVideo(Callback<bool> finished, Action watchFailed, const Action& beforeAd) {
  if (isNoAds) return ShowInfoNoAvailableAd();
  // Tested before readiness, as the panel needs no back-end.
  if (isTestAds) {
    testAdsCallback = std::move(finished);
    return UiTestEnable(true);
  }
  if (!IsRewardedReady()) {
    // Starts a load so that a later try may succeed; this request is dropped and neither callback
    // is kept.
    LoadRewardedVideo();
    return ShowInfoNoAvailableAd();
  }
  // Runs past all the early returns, so a click is logged only when an ad is handed to the
  // back-end. ForceShowRewardedVideo passes an empty action, which must therefore be callable. A
  // ready ad also implies that _mediation is set.
  beforeAd();
  _mediation->ShowRewardedVideo(std::move(finished), std::move(watchFailed));
}

void AdsManager::ShowRewardedVideo(std::string type, double amount) {
  if (_mediation) _mediation->ShowRewardedVideo(std::move(type), amount);
}

bool AdsManager::IsRewardedReady() { return _mediation && _mediation->IsRewardedReady(); }

void AdsManager::LoadRewardedVideo() {
  if (_mediation) _mediation->LoadRewardedVideo();
}

void AdsManager::ShowInfoNoAvailableAd() {
  Screens()->ShowUI(UIIndex::UIInfoText, UIInfoTextParam{.content = "No ads available. Please try again."});
}

void AdsManager::ShowInterstitial(Action finished) {
  // Each path that shows nothing calls finished at once, so a caller can put its next step there.
  // Bought ad removal counts here and for banners, but rewarded ads do not check it.
  if (isNoAds || CurrentSave().isRemoveAds) return finished();
  if (isTestAds) {
    testInterAdsCallback = std::move(finished);
    return UiTestEnable(true);
  }
  if (!IsInterstitialReady()) return finished();
  _mediation->ShowInterstitial(std::move(finished));
}

bool AdsManager::IsInterstitialReady() { return _mediation && _mediation->IsInterstitialReady(); }

void AdsManager::LoadInterstitial() {
  if (_mediation) _mediation->LoadInterstitial();
}

void AdsManager::ShowOpenAds(Action finished) {
  // Unlike ShowInterstitial, this returns without calling finished when a condition fails, so a
  // caller cannot rely on it to continue.
  if (!isShowAppOpenAds || isShowOpenAds || !AppOpenAdManager::Instance()->ConfigShowAds || !_mediation) return;
  _mediation->ShowOpenAdIfAvailable(std::move(finished));
}

void AdsManager::ShowBanner() {
  if (_mediation && !CurrentSave().isRemoveAds) _mediation->ShowBanner();
}

void AdsManager::HideBanner() {
  // Does not look at isRemoveAds, so a banner already on screen can still be taken down once ads
  // are removed.
  if (_mediation) _mediation->HideBanner();
}

void AdsManager::ShowMediationDebugger() {
  if (_mediation) _mediation->ShowMediationDebugger();
}

void AdsManager::ShowConsent() {
  // Offline, consent is not asked for, and nothing here tries again later.
  if (!Platform::Get().Net().IsReachable()) return;
  Platform::Get().Ads().UpdateConsentInfo(/*isUnderAgeOfConsent=*/false, {this, &AdsManager::OnConsentInfoUpdated});
}

void AdsManager::OnConsentInfoUpdated(const std::string& error) {
  Log::Error("OnConsentInfoUpdated");
  if (!error.empty()) return Log::Error("{}", error);
  Platform::Get().Ads().ShowConsentFormIfRequired({this, OnConsentFormDismissed});
}

void AdsManager::ShowPrivacyOptionsForm() {
  Log::Info("Showing privacy options form.");
  Platform::Get().Ads().ShowPrivacyOptionsForm({this, OnPrivacyFormDismissed});
}

void AdsManager::UiTestEnable(bool isEnable) {
  // Outside test mode the panel is hidden whatever is asked.
  if (goUITestAds) goUITestAds->SetActive(isEnable && isTestAds);
}

void AdsManager::OnCloseClicked() {
  if (!isTestAds) return;
  // Hidden before the callbacks run, so that one which asks for another ad can bring the panel
  // back.
  UiTestEnable(false);
  // Taken out of the member before the call, so a second click cannot run it again. False reports
  // a watched ad, not a ticket. Whichever of the two callbacks is not waiting is empty, and
  // calling it must do nothing.
  std::exchange(testAdsCallback, {})(false);
  std::exchange(testInterAdsCallback, {})();
}

void AdsManager::TestInterAds() {
  // Goes through the ordinary path, so the message is also logged when no ad was shown.
  ShowInterstitial({this, [] { Log::Info("ShowAds"); }});
}

}  // namespace qv
