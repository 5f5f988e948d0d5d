/*
 * Runs a gem pack's card and pays out the pack, either on purchase or on a later restore. Setup
 * picks a row of ConfigIAP, a tap starts the purchase, and success reports it and then adds the
 * gems. Both ways of paying share lsProductIdBoughts in the save, so a product pays double once,
 * whichever comes first.
 */
#include "game/shop/store/IAPItem.h"

#include <algorithm>
#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/framework/Observer.h"
#include "game/menu/bar/CurrencyFlight.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/purchases/PriceTag.h"

namespace qv {
namespace {

/// By row; further rows share the last.
constexpr std::array kRevenueTokens{AttributionEventName::purchase_gem_1, AttributionEventName::purchase_gem_2,
                                    AttributionEventName::purchase_gem_3, AttributionEventName::purchase_gem_4,
                                    AttributionEventName::purchase_gem_5, AttributionEventName::purchase_gem_6};

// Ask this before the id joins the list, or the first purchase goes without its bonus.
bool IsFirstPurchase(const std::string& productID) { return !Contains(CurrentSave().lsProductIdBoughts, productID); }

}  // namespace

void IAPItem::OnSetupIAPItem(int id) {
  indexIAP = id;
  // A row out of range throws here. The pointer leads straight into the config's list, which must
  // stay in place while the card is in use.
  iapItemData = &ConfigIAP::Instance()->lsIAPItemDatas.at(id);
  txtGem->SetText(std::to_string(iapItemData->valueGem));
  imgIcon->SetSprite(iapItemData->spriteIcon);
  PriceTag::Show(*txtPrice, iapItemData->id);
  LogPlayerEvent(CloudAttributionEventName::iap_prompt,
                 {{AnalyticNameParameter::item, "gem"}, {AnalyticNameParameter::buy_position, "shop"}});
  goX2->SetActive(IsFirstPurchase(iapItemData->id));
}

void IAPItem::OnItemClicked() {
  // When Buy returns false, no click is logged.
  if (!Buy(iapItemData->id)) return;
  Log::Info("iap: {}", iapItemData->id);
  LogPlayerEvent(AnalyticNameEvent::shop_click_buy, {{AnalyticNameParameter::content_id, ReportedName()}});
  LogPurchaseClick("gem", "shop");
}

void IAPItem::OnPurchaseSucceeded(const std::string& productID) {
  PushEventCloud();
  LogPurchaseSucceeded(ReportedName(), productID);
  // Six tokens serve all rows: row 2 reports the third, and row 7 is held to index 5, the last.
  LogPurchaseRevenue(kRevenueTokens.at(std::min(indexIAP, Count(kRevenueTokens) - 1)), iapItemData->price);

  GameSave& save = CurrentSave();
  // This grant passes false for updateGem, and the flight to the counter carries a callback that
  // sends the notice.
  save.AddGem(iapItemData->valueGem, /*updateGem=*/false);
  FlyToCounter("Gem", imgIcon->GetNode(), SoundIndex::CollectGem,
               {this, [] { Notify(ObserverNameEvent::UPDATE_GEM); }});
  // A pack of 100 gems pays 200 the first time, 100 above and 100 here. The id is then stored and
  // the badge hidden, so the next purchase pays 100.
  if (IsFirstPurchase(productID)) {
    save.AddGem(iapItemData->valueGem);
    save.lsProductIdBoughts.push_back(productID);
    goX2->SetActive(false);
  }
  Notify(ObserverNameEvent::UPDATE_GEM, productID);
}

void IAPItem::OnPurchaseFailed(const std::string& productID) { LogPurchaseFailed(ReportedName(), productID); }

void IAPItem::PushEventCloud() const {
  LogItemBought(ReportedName(), "shop");
  LogPlainEvent("purchase_" + ReportedName());
}

std::string IAPItem::ReportedName() const { return "gem_" + std::to_string(indexIAP + 1); }

bool RestoreGemPack(const std::string& productID) {
  const std::vector<IAPItemData>& packs = ConfigIAP::Instance()->lsIAPItemDatas;
  const auto pack = std::ranges::find(packs, productID, &IAPItemData::id);
  // An id that is no gem pack changes nothing, and the caller can tell by the result.
  if (pack == packs.end()) return false;
  GameSave& save = CurrentSave();
  save.AddGem(pack->valueGem);
  if (IsFirstPurchase(productID)) {
    save.AddGem(pack->valueGem);
    save.lsProductIdBoughts.push_back(productID);
  }
  Notify(ObserverNameEvent::UPDATE_GEM, productID);
  return true;
}

}  // namespace qv
