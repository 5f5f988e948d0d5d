/*
 * Runs four ad formats over one mediation service. `Init` starts the service, and its answer
 * subscribes to each format's events and requests the first loads. From then on events drive the
 * work: an interstitial or rewarded ad that closes requests its successor, and a failed load of
 * either schedules a retry. Show calls park the caller's callbacks in members until the ad ends,
 * and `_closedCallback` is shared by interstitials and rewarded videos.
 */
#include "game/services/ads/MediationAds.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/services/ads/AppOpenAds.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/sound/SoundManager.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetwork.h"
#include "platform/events/AttributionService.h"

namespace qv {
namespace {

constexpr int kMaxRetryDoublings = 6;
constexpr double kMusicRestartDelay = 0.5;

AdNetwork& Mediation() { return Platform::Get().Ads(); }

// Attribution gets the amount twice, as a plain event and as ad revenue, and the analytics manager
// gets the full ad details in between.
void ReportRevenue(const AdInfo& ad, std::string_view adType) {
  const Revenue revenue{ad.revenue, kRevenueCurrency};
  AttributionService& attribution = Platform::Get().Attributions();
  attribution.TrackEvent(AttributionEventName::vx_ad_impression, revenue);
  GameAnalyticsManager::Instance()->AnalyticAdImpression(ad, adType);
  attribution.TrackAdRevenue("mediation_sdk", revenue);
}

// Called from `OnRewardedHidden` once a reward was earned, so interstitials and videos left early
// count towards no achievement or quest.
void CountWatchedAd() {
  GameSave& save = CurrentSave();
  save.SaveAchievementGame(AchievementGameIndex::WatchAds, 1);
  save.UpdateDailyQuest(DailyQuestIndex::WatchAds, 1);
  save.UpdateSeasonalQuest(SeasonalQuestIndex::WatchAds, 1);
}

void LogBannerFailure(const std::string& message) {
  Log::Info("MediationAds >>> Banner_OnAdLoadFailedEvent, error message: {}", message);
}

}  // namespace

// Doubles with each failure in a row: 1 gives 2 seconds, 3 gives 8, and from 6 on it stays at 64.
// The cap also keeps the shift within the range of an int, however long the service is
// unreachable.
double AdRetryDelay(int failures) { return 1 << std::min(kMaxRetryDoublings, failures); }

// `openedCallback` serves every interstitial and rewarded ad, but `closedCallback` one ad at most:
// `ShowInterstitial` overwrites it and each use empties it.
MediationAds::MediationAds(AdsManager* target, MediationKeys keys, Callback<std::string, double> rewardedCallback,
                           Action openedCallback, Action closedCallback)
    : _target(target),
      keys_(std::move(keys)),
      _rewardedCallback(std::move(rewardedCallback)),
      _openedCallback(std::move(openedCallback)),
      _closedCallback(std::move(closedCallback)) {}

// Nothing is subscribed or loaded yet; that waits for `OnSdkInitialized`.
void MediationAds::Init() { Mediation().Initialize(keys_.sdkKey, {this, &MediationAds::OnSdkInitialized}); }

// Runs on below zero, which is why readiness tests for `<= 0` and not for zero.
void MediationAds::Update() { countdownInterAds -= Time::Delta(); }

void MediationAds::ShowMediationDebugger() { Mediation().ShowDebugger(); }

void MediationAds::OnSdkInitialized() {
  InitAOA();
  Log::Info("MediationAds >>> OnSdkInitializedEvent");
  InitBanner();
  InitInterstitial();
  InitRewardedVideo();
  // No cooldown at the start: the first interstitial waits only for its load and the remote
  // switch.
  countdownInterAds = 0;
}

// Here and in the other set-up methods the subscription comes before the load, so that no event of
// that load can arrive without a handler.
void MediationAds::InitAOA() {
  Mediation().Subscribe(AdFormat::AppOpen, {.onHidden = {this, &MediationAds::OnAppOpenHidden}});
  Mediation().Load(AdFormat::AppOpen, AppOpenAdLauncher::AppOpenAdUnitId());
}

void MediationAds::ShowOpenAdIfAvailable(Action finished) {
  if (!Mediation().IsLoaded(AdFormat::AppOpen)) {
    // With no ad at hand this call shows nothing and only requests one, which a later call can
    // find loaded.
    return Mediation().Load(AdFormat::AppOpen, AppOpenAdLauncher::AppOpenAdUnitId());
  }
  _customAOACallback = std::move(finished);
  Log::Error("Show open ads");
  // Raised before the ad is shown; `OnAppOpenHidden` lowers it again.
  _target->isShowOpenAds = true;
  Mediation().Show(AdFormat::AppOpen);
}

void MediationAds::OnAppOpenHidden() {
  _target->isShowOpenAds = false;
  // The member is emptied before the callback runs. A callback that starts another ad can
  // therefore store a new one there without losing it afterwards. The other one-time callbacks are
  // handled the same way.
  std::exchange(_customAOACallback, {})();
}

void MediationAds::InitBanner() {
  Mediation().Subscribe(AdFormat::Banner,
                        {
                            .onLoaded = {this, [] { Log::Info("MediationAds >>> Banner_OnAdLoadedEvent"); }},
                            .onLoadFailed = {this, LogBannerFailure},
                        });
  if (!keys_.bannerAdUnitId.empty()) Mediation().Load(AdFormat::Banner, keys_.bannerAdUnitId);
}

// Showing and hiding test the same id as `InitBanner`, so the service is never asked to switch a
// banner that was not loaded.
void MediationAds::ShowBanner() {
  if (!keys_.bannerAdUnitId.empty()) Mediation().SetBannerShown(true);
}

void MediationAds::HideBanner() {
  if (!keys_.bannerAdUnitId.empty()) Mediation().SetBannerShown(false);
}

// A successful load clears the retry count, so that only failures in a row lengthen the delay.
// `_openedCallback` is copied into the events here; changing the member later would not reach
// them.
void MediationAds::InitInterstitial() {
  AdEvents events{
      .onLoaded = {this, [this] { _interstitialRetryAttempt = 0; }},
      .onLoadFailed = {this, &MediationAds::OnInterstitialLoadFailed},
      .onDisplayed = _openedCallback,
      .onDisplayFailed = {this, &MediationAds::OnInterstitialDisplayFailed},
      .onHidden = {this, &MediationAds::OnInterstitialHidden},
      .onRevenue = {this, [](const AdInfo& ad) { ReportRevenue(ad, "int"); }},
  };
  Mediation().Subscribe(AdFormat::Interstitial, std::move(events));
  LoadInterstitial();
}

void MediationAds::LoadInterstitial() { Mediation().Load(AdFormat::Interstitial, keys_.interstitialAdUnitId); }

// A loaded ad is not enough: with 12.5 seconds left on the countdown, or with the remote switch
// off, the answer is still no.
bool MediationAds::IsInterstitialReady() {
  const bool isLoaded = Mediation().IsLoaded(AdFormat::Interstitial);
  const bool isOn = RemoteConfigManager::configAds.showInter;
  Log::Info("IsInterstitialReady:{} - {} - {}", FormatBool(isLoaded), countdownInterAds, FormatBool(isOn));
  return isLoaded && countdownInterAds <= 0 && isOn;
}

// With an ad ready, `finished` waits until the ad is hidden or fails to display. Otherwise it runs
// before this method returns, so the caller's flow goes on without an ad.
void MediationAds::ShowInterstitial(Action finished) {
  _closedCallback = std::move(finished);
  if (IsInterstitialReady()) {
    Mediation().Show(AdFormat::Interstitial);
  } else if (_closedCallback) {
    FinishInterstitial();
  }
}

void MediationAds::OnInterstitialLoadFailed() {
  // The count goes up before the delay is worked out, so the first retry comes after 2 seconds,
  // not 1. It goes through the manager rather than straight to this object.
  CallAfter(AdRetryDelay(++_interstitialRetryAttempt), {_target, &AdsManager::LoadInterstitial});
}

void MediationAds::OnInterstitialHidden() {
  LoadInterstitial();
  RestartSound();
  FinishInterstitial();
}

// No ad was seen, so the cooldown and the sound are left alone; the waiting caller is still
// released.
void MediationAds::OnInterstitialDisplayFailed() {
  LoadInterstitial();
  std::exchange(_closedCallback, {})();
}

void MediationAds::FinishInterstitial() {
  // Set before the callback runs, so a callback that asks for another interstitial already meets
  // the new cooldown.
  countdownInterAds = RemoteConfigManager::configAds.timeInterval;
  std::exchange(_closedCallback, {})();
}

void MediationAds::InitRewardedVideo() {
  AdEvents events{
      .onLoaded = {this, &MediationAds::OnRewardedLoaded},
      .onLoadFailed = {this, &MediationAds::OnRewardedLoadFailed},
      .onDisplayed = {this, &MediationAds::OnRewardedDisplayed},
      .onDisplayFailed = {this, &MediationAds::LoadRewardedVideo},
      .onClicked = {this, [] { Log::Info(">>> MediationAds.OnRewardedAdClickedEvent"); }},
      .onRewarded = {this, &MediationAds::OnRewardReceived},
      .onHidden = {this, &MediationAds::OnRewardedHidden},
      .onRevenue = {this, &MediationAds::OnRewardedRevenue},
  };
  Mediation().Subscribe(AdFormat::Rewarded, std::move(events));
  LoadRewardedVideo();
}

void MediationAds::LoadRewardedVideo() { Mediation().Load(AdFormat::Rewarded, keys_.rewardedAdUnitId); }

// Unlike interstitials, rewarded videos have no cooldown, since the player asks for them.
bool MediationAds::IsRewardedReady() {
  const bool isLoaded = Mediation().IsLoaded(AdFormat::Rewarded);
  const bool isOn = RemoteConfigManager::configAds.showRewarded;
  Log::Info("IsRewardedReady:{} - {}", FormatBool(isLoaded), FormatBool(isOn));
  return isLoaded && isOn;
}

void MediationAds::ShowRewardedVideo(std::string type, double amount) {
  // Drops any reward still marked from before, so that this request is paid only for its own ad.
  // Type and amount wait in members for `OnRewardedHidden`.
  _hasRewarded = false;
  _rewardedType = std::move(type);
  _rewardedAmount = amount;
  if (IsRewardedReady()) Mediation().Show(AdFormat::Rewarded);
}

void MediationAds::ShowRewardedVideo(Callback<bool> finished, Action watchFailed) {
  _customRewardedCallback = std::move(finished);
  _watchFailed = std::move(watchFailed);
  if (IsRewardedReady()) {
    Mediation().Show(AdFormat::Rewarded);
  } else {
    LoadRewardedVideo();
  }
}

void MediationAds::OnRewardedLoaded() {
  Log::Info(">>> MediationAds.OnRewardedAdLoadedEvent");
  _rewardedRetryAttempt = 0;
}

void MediationAds::OnRewardedLoadFailed() {
  Log::Info(">>> MediationAds.OnRewardedAdFailedEvent");
  CallAfter(AdRetryDelay(++_rewardedRetryAttempt), {_target, &AdsManager::LoadRewardedVideo});
}

void MediationAds::OnRewardedDisplayed() {
  Log::Info(">>> MediationAds.OnRewardedAdDisplayedEvent");
  _openedCallback();
}

void MediationAds::OnRewardReceived() {
  Log::Info(">>> MediationAds.OnRewardedAdReceivedRewardEvent");
  // Only marks the reward; it is paid when the ad closes. This event has to come before
  // `OnRewardedHidden`, which takes an unset flag for a video left early.
  _hasRewarded = true;
}

void MediationAds::OnRewardedHidden() {
  Log::Info(">>> MediationAds.OnRewardedAdDismissedEvent, closeCallback: {}", _closedCallback ? "pending" : "");
  // Both end with their ad, so that a later one cannot pay for a request that was given up.
  const Callback<bool> finished = std::exchange(_customRewardedCallback, {});
  const Action watchFailed = std::exchange(_watchFailed, {});
  // Reading the flag also clears it. The callback form of `ShowRewardedVideo` does not reset it
  // and relies on this.
  if (std::exchange(_hasRewarded, false)) {
    CountWatchedAd();
    // The request's own callback wins over the general one. Without it, a request for ("coin", 50)
    // ends in `_rewardedCallback("coin", 50)`.
    finished ? finished(false) : _rewardedCallback(_rewardedType, _rewardedAmount);
  } else {
    watchFailed();
  }
  // Runs for either outcome, after the reward or the failure has been dealt with.
  std::exchange(_closedCallback, {})();
  RestartSound();
  Log::Info("close ads");
  LoadRewardedVideo();
}

void MediationAds::OnRewardedRevenue(const AdInfo& ad) {
  Log::Info(">>> MediationAds.OnRewardedAdRevenuePaidEvent");
  ReportRevenue(ad, "reward");
}

void MediationAds::RestartSound() {
  SoundManager* sound = SoundManager::Instance();
  sound->ResetSound();
  // Counted in real time, so a stopped or slowed game clock cannot hold the music back.
  CallAfter(kMusicRestartDelay, {sound, &SoundManager::ResumeSoundBGM}, TimeBase::Real);
}

}  // namespace qv
