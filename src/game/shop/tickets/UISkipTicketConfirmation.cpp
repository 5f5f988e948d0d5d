/*
 * Runs the popup that offers a ticket in place of a rewarded ad. OnSetUp keeps the parameter that
 * the later clicks and events read, so it has to run first. Either choice uses the parameter's
 * callback, called at once for a ticket and handed to AdsManager for an ad, and then the popup
 * closes.
 */
#include "game/shop/tickets/UISkipTicketConfirmation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CommonParams.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"

namespace qv {
namespace {

/// From this popup, the shop's two ads are reported like an unknown source.
std::string_view WatchedItemOf(std::string_view source) {
  return AdSource::ItemOf(source == AdSource::kCoin || source == AdSource::kTreasure ? "" : source);
}

}  // namespace

void UISkipTicketConfirmation::OnSetUp(const UIParamRef& param) {
  uiConfirmParam = param.OrDefault<UISkipTicketConfirmationParam>();
  txtAdTicket->SetText(std::to_string(CurrentSave().AdTicket));
  LogTicketEvent(AnalyticNameEvent::skipticket_confirm);
}

void UISkipTicketConfirmation::OnSpendTicketClicked() {
  // Logged before the deduction, so the event carries the count from before the spending: with 3
  // tickets it reports 3, and 2 are left.
  LogTicketEvent(AnalyticNameEvent::skipticket_spend);
  CurrentSave().AddAdTicket(-1);
  uiConfirmParam->callback(true);
  OnCloseClick();
}

void UISkipTicketConfirmation::OnWatchAdsClicked() {
  Log::Error("OnWatchAdsClicked");
  const std::string_view item = WatchedItemOf(uiConfirmParam->source);
  LogPlayerEvent(CloudAttributionEventName::rw_click, {{AnalyticNameParameter::item, item}});
  TDAnalytic::TrackRwClick(item);
  AdsManager::Instance()->ForceShowRewardedVideo(uiConfirmParam->callback, {});
  LogTicketEvent(AnalyticNameEvent::skipticket_watchads);
  OnCloseClick();
}

void UISkipTicketConfirmation::LogTicketEvent(std::string_view name) const {
  LogPlayerEvent(name, {{AnalyticNameParameter::ticket, CurrentSave().AdTicket},
                        {AnalyticNameParameter::slot, uiConfirmParam->source}});
}

}  // namespace qv
