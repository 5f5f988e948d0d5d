/*
 * Sells one pack of ad tickets from a card that other screens embed. OnSetup picks the pack and
 * has to come first, since OnItemClicked ignores taps until there is one. Buy starts the purchase,
 * and its result comes back through OnPurchaseSucceeded or OnPurchaseFailed.
 */
#include "game/shop/tickets/AdTicketOfferItem.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/purchases/PriceTag.h"

namespace qv {
namespace {

constexpr std::string_view kItem = "ticket_offer";
constexpr std::string_view kPosition = "icon";

}  // namespace

void AdTicketOfferItem::OnEnable() { LogPurchasePrompt("ad_ticket", kPosition); }

void AdTicketOfferItem::OnSetup(int id) {
  isBoughtSuccess = false;
  // Points into the config table, so that table's rows must stay in place while the card is in
  // use. An id outside the table throws.
  iapItemData = &ConfigIAP::Instance()->lsAdTicketDatas.at(id);
  txtAdTicket->SetText("x" + std::to_string(iapItemData->valueAdTicket));
  PriceTag::Show(*txtPrice, iapItemData->id);
}

void AdTicketOfferItem::OnItemClicked() {
  // When Buy returns false nothing is logged, so the click events count only purchases that it
  // accepted.
  if (!iapItemData || !Buy(iapItemData->id)) return;
  Log::Info("iap: {}", iapItemData->id);
  LogPlayerEvent(AnalyticNameEvent::shop_click_buy, {{AnalyticNameParameter::content_id, kItem}});
  LogPurchaseClick(kItem, kPosition);
}

void AdTicketOfferItem::OnPurchaseSucceeded(const std::string& productID) {
  CurrentSave().AddAdTicket(iapItemData->valueAdTicket);
  isBoughtSuccess = true;

  UIClaimedParam claimed;
  claimed.lsIdCardItems = {"AdTicket"};
  claimed.lsValueCardItems = {iapItemData->valueAdTicket};
  // In a match the popup gets no callback, so the tickets do not fly; they have already been added
  // above either way.
  if (!SceneName::IsMatch()) claimed.callback = {this, &AdTicketOfferItem::FlyTickets};
  Screens()->ShowUI(UIIndex::UIClaimed, claimed);

  LogPurchaseSucceeded(kItem, productID);
  LogItemBought(kItem, kPosition);
}

void AdTicketOfferItem::OnPurchaseFailed(const std::string& productID) { LogPurchaseFailed(kItem, productID); }

void AdTicketOfferItem::FlyTickets() { GameUlti::PlayAnimationCurrencyFly("AdTicket", btnBuy->GetNode()); }

}  // namespace qv
