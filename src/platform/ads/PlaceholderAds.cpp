/*
 * Plays the part of an ad network on this machine: whether a load succeeds depends on the mode and
 * on whether the network can be reached. Each format has a slot with its subscriber's events and
 * its stock. A full-screen ad passes through `Load`, `FinishLoad`, `Show`, `Display` and `Close`;
 * the calls from outside put their events off through `Later`, so a caller is not answered inside
 * its own call. `showing_` ties the steps together and lets one ad be up at a time.
 */
#include "platform/ads/PlaceholderAds.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Enum.h"
#include "engine/scene/Scheduler.h"
#include "platform/net/Network.h"

namespace qv {
namespace {

constexpr auto kNetworkName = "Placeholder";
/// A token amount, in dollars, so that the revenue reports carry a figure.
constexpr double kRevenuePerAd = 0.01;

}  // namespace

void PlaceholderAds::SetMode(Mode mode) {
  mode_ = mode;
  if (mode == Mode::None) return;
  for (const auto& [format, slot] : slots_) {
    // Failed loads are tried again when ads are switched back on. They fail once more if the
    // network is still out of reach.
    if (slot.stock == Stock::Failed) FinishLoad(format);
  }
}

void PlaceholderAds::Close(bool wasWatched) {
  if (!showing_) return;
  // `showing_` is cleared before the events go out, so a second `Close` does nothing and a
  // listener of `onHidden` can already show the next ad.
  const AdFormat format = *std::exchange(showing_, std::nullopt);
  Later([this, format, wasWatched] {
    if (wasWatched && format == AdFormat::Rewarded) slots_[format].events.onRewarded();
    slots_[format].events.onHidden();
  });
}

void PlaceholderAds::Initialize(std::string_view /*sdkKey*/, Action onInitialized) { Later(std::move(onInitialized)); }

void PlaceholderAds::Subscribe(AdFormat format, AdEvents events) { slots_[format].events = std::move(events); }

void PlaceholderAds::Load(AdFormat format, std::string_view /*unitId*/) {
  Later([this, format] { FinishLoad(format); });
}

bool PlaceholderAds::IsLoaded(AdFormat format) const {
  const auto slot = slots_.find(format);
  // While an ad is up, no format counts as loaded, banners included. The stock itself is kept, so
  // the other formats are available again after `Close`, and likewise once fill returns.
  return slot != slots_.end() && slot->second.stock == Stock::Loaded && HasFill() && !showing_;
}

void PlaceholderAds::Show(AdFormat format) {
  if (!IsLoaded(format)) return Later(slots_[format].events.onDisplayFailed);
  // The ad is spent here, not when it closes, so the format needs another `Load` before it can be
  // shown again.
  slots_[format].stock = Stock::Empty;
  showing_ = format;
  if (mode_ == Mode::Ask) onAdWanted(format);
  Later([this, format] { Display(format); });
}

void PlaceholderAds::SetBannerShown(bool isShown) { onBannerWanted(isShown && IsLoaded(AdFormat::Banner)); }

void PlaceholderAds::ShowDebugger() {
  std::string text = kNetworkName;
  for (const auto& [format, slot] : slots_) text += fmt::format("\n{}: {}", EnumName(format), EnumName(slot.stock));
  onNoticeWanted(text);
}

void PlaceholderAds::UpdateConsentInfo(bool /*isUnderAgeOfConsent*/, ConsentDone done) {
  Later([done] { done({}); });
}

void PlaceholderAds::ShowConsentFormIfRequired(ConsentDone done) {
  Later([done] { done({}); });
}

void PlaceholderAds::ShowPrivacyOptionsForm(ConsentDone done) {
  onNoticeWanted("These ads collect nothing about you.");
  Later([done] { done({}); });
}

void PlaceholderAds::FinishLoad(AdFormat format) {
  Slot& slot = slots_[format];
  if (!HasFill()) {
    slot.stock = Stock::Failed;
    // The mode None gives "No fill" while the network is reachable; without a network the reason
    // is "No network" in every mode.
    slot.events.onLoadFailed(network_.IsReachable() ? "No fill" : "No network");
  } else {
    slot.stock = Stock::Loaded;
    slot.events.onLoaded();
  }
}

bool PlaceholderAds::HasFill() const { return mode_ != Mode::None && network_.IsReachable(); }

void PlaceholderAds::Display(AdFormat format) {
  const AdEvents& events = slots_[format].events;
  events.onDisplayed();
  events.onRevenue({kRevenuePerAd, kNetworkName, std::string(EnumName(format))});
  // In Ask mode the ad waits for an outside call to `Close`. Otherwise it ends itself: Watch
  // passes true, so a rewarded ad pays, and Close passes false, so it does not.
  if (mode_ != Mode::Ask) Close(mode_ == Mode::Watch);
}

void PlaceholderAds::Later(std::function<void()> call) { CallAfter(0, {this, std::move(call)}, TimeBase::Real); }

}  // namespace qv
