/*
 * Plays the part of an ad for the local network: Awake subscribes to its requests, Play runs the
 * countdown, and OnCloseClicked reports the outcome. isWatched_ carries the result between the
 * last two, and turns true only when the countdown has run out. With any other network nothing is
 * subscribed, and network_ stays null.
 */
#include "game/app/standins/AdPlaceholder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/sound/SoundManager.h"
#include "platform/Platform.h"
#include "platform/ads/PlaceholderAds.h"

namespace qv {
namespace {

void ShowNotice(const std::string& text) { Screens()->ShowUI(UIIndex::UIInfoText, UIInfoTextParam{.content = text}); }

}  // namespace

void AdPlaceholder::Awake() {
  network_ = dynamic_cast<PlaceholderAds*>(&Platform::Get().Ads());
  if (!network_) return;
  network_->onAdWanted = {this, [this](AdFormat format) { StartRoutine(Play(format)); }};
  network_->onBannerWanted = {goBanner, &Node::SetActive};
  network_->onNoticeWanted = {this, ShowNotice};
}

void AdPlaceholder::OnCloseClicked() {
  // Play may still be counting down; left running, it would go on to mark the closed ad as
  // watched.
  StopAllRoutines();
  goAd->SetActive(false);
  network_->Close(isWatched_);
}

Routine AdPlaceholder::Play(AdFormat format) {
  const bool isRewarded = format == AdFormat::Rewarded;
  const double length = isRewarded ? kRewardedSeconds : kOtherSeconds;
  // Clears the last ad's result, so that closing this one early reports false.
  isWatched_ = false;
  goCountdown->SetActive(true);
  goContinue->SetActive(false);
  goAd->SetActive(true);
  // The game lets them go as these two close; an app-open ad leaves them be.
  if (isRewarded || format == AdFormat::Interstitial) SoundManager::Instance()->HoldForAd();
  // Frames are capped, so that time spent minimised does not count as watching.
  for (double left = length; left > 0; left -= std::min<double>(Time::RealDelta(), Time::kMaxDelta)) {
    // With 2.4 of 5 seconds left, the text counts 3 and the bar stands at 0.52.
    txtStatus->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Ends", std::ceil(left)));
    imgProgress->SetFillAmount(static_cast<float>(1 - left / length));
    co_await NextFrame();
  }
  isWatched_ = true;
  txtStatus->SetText(isRewarded ? "Reward earned" : "Thanks for watching");
  goCountdown->SetActive(false);
  goContinue->SetActive(true);
}

}  // namespace qv
