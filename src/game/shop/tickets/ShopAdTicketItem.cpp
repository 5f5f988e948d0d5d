/*
 * Runs the shop's ticket cards, which sell packs and, on row 0, give free tickets first. OnSetup
 * decides between the two modes, and the visible button records the choice for OnCardClicked. A
 * claim and a purchase both end in Grant, which adds the tickets and plays the flight.
 * RestoreTicketPack works without a card and touches just the save.
 */
#include "game/shop/tickets/ShopAdTicketItem.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/framework/Observer.h"
#include "game/menu/bar/CurrencyFlight.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/purchases/PriceTag.h"
#include "game/theme/Buttons.h"

namespace qv {
namespace {

/// Null when the claims are switched off or used up for today.
const AdTicketData* NextClaim() {
  const ConfigAdTicket& config = RemoteConfigManager::configAdTicket;
  const int index = CurrentSave().indexFreeAdTicket;
  // The index counts the claims already taken. With 3 entries, 0 to 2 give a claim and 3 gives
  // null.
  return config.isEnable && HasIndex(config.adTicketDatas, index) ? &config.adTicketDatas[index] : nullptr;
}

}  // namespace

void ShopAdTicketItem::OnSetup(int id) {
  indexIAP = id;
  iapItemData = &ConfigIAP::Instance()->lsAdTicketDatas.at(id);
  imgIcon->SetSprite(iapItemData->spriteIcon);
  PriceTag::Show(*txtPrice, iapItemData->id);

  // Only row 0 looks for a claim. A claim whose isFree is false leaves the card selling its pack
  // as usual.
  const AdTicketData* claim = id == 0 ? NextClaim() : nullptr;
  if (id == 0 && !claim) LogPurchasePrompt("ad_ticket", "shop");
  const bool isFree = claim && claim->isFree;
  btnBuy->SetActive(!isFree);
  goBtnFree->SetActive(isFree);
  // A tap on the tile claims the free tickets or buys.
  SetPays(*GetNode()->Get<Button>(), !isFree);
  const int tickets = isFree ? claim->number : iapItemData->valueAdTicket;
  txtAdTicket->SetText(std::to_string(tickets));
  txtTicket->SetText(tickets > 1 ? "TICKETS" : "TICKET");
}

// Follows the mode that OnSetup last showed, so a tap does what the player sees on the card.
void ShopAdTicketItem::OnCardClicked() { goBtnFree->IsActive() ? OnFreeClicked() : OnItemClicked(); }

void ShopAdTicketItem::OnFreeClicked() {
  GameSave& save = CurrentSave();
  Log::Info("free: {} - {}", save.indexFreeAdTicket, Count(RemoteConfigManager::configAdTicket.adTicketDatas));
  // Looked up again because the settings or the index may have changed since the card was drawn.
  const AdTicketData* claim = NextClaim();
  if (!claim) return;
  // Raised before OnSetup, so the card redraws with the next claim, or with the price once none is
  // left. The claim pointer still refers to the entry being paid out.
  ++save.indexFreeAdTicket;
  OnSetup(indexIAP);
  LogPlayerEvent(AnalyticNameEvent::skipticket_claim_free, {{AnalyticNameParameter::ticket, save.AdTicket}});
  Notify(ObserverNameEvent::UPDATE_NOTIFY_SHOP);
  Grant(claim->number);
  // Comes after both the index and the tickets have changed, so one write stores the two together.
  GameSaveManager::Save();
}

void ShopAdTicketItem::OnItemClicked() {
  if (!Buy(iapItemData->id)) return;
  LogPlayerEvent(AnalyticNameEvent::shop_click_buy, {{AnalyticNameParameter::content_id, ReportedName()}});
  LogPurchaseClick("ticket", "shop");
  Log::Info("iap: {}", iapItemData->id);
}

void ShopAdTicketItem::OnPurchaseSucceeded(const std::string& productID) {
  LogPurchaseSucceeded(ReportedName(), productID);
  LogItemBought(ReportedName(), "shop");
  LogPlainEvent(CloudAttributionEventName::purchase_ticket + std::to_string(indexIAP + 1));
  Grant(iapItemData->valueAdTicket);
}

void ShopAdTicketItem::OnPurchaseFailed(const std::string& productID) { LogPurchaseFailed(ReportedName(), productID); }

// The flight starts at the card's ticket count, for free and bought tickets alike.
void ShopAdTicketItem::Grant(int tickets) {
  CurrentSave().AddAdTicket(tickets);
  FlyToCounter("AdTicket", txtAdTicket->GetNode(), SoundIndex::Claim);
}

std::string ShopAdTicketItem::ReportedName() const { return "ticket_" + std::to_string(indexIAP + 1); }

bool RestoreTicketPack(const std::string& productID) {
  const std::vector<IAPAdTicketData>& packs = ConfigIAP::Instance()->lsAdTicketDatas;
  // Compares productID with each row's id; the first match wins.
  const auto pack = std::ranges::find(packs, productID, &IAPAdTicketData::id);
  if (pack == packs.end()) return false;
  CurrentSave().AddAdTicket(pack->valueAdTicket);
  return true;
}

}  // namespace qv
