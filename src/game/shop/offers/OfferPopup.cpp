#include "game/shop/offers/OfferPopup.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/purchases/PriceTag.h"
#include "game/shop/offers/BaseOfferIconItem.h"
#include "game/shop/offers/OfferRules.h"

namespace qv {
namespace {

constexpr double kRefreshSeconds = 0.5;

}  // namespace

void OfferPopup::Present(OfferType type, double start) {
  offerType = type;
  countdown = start;
  EnableMenuBar(false);
  StartRoutine(CountDown());
}

void OfferPopup::OnCloseClick() {
  EnableMenuBar(true);
  Dismiss();
}

Routine OfferPopup::CountDown() {
  while (true) {
    const double left = CountdownManager::Instance()->CheckTimeOffer(OfferDuration(offerType), countdown);
    txtCountdown->SetText(ExpiryText(left));
    co_await Seconds(kRefreshSeconds);
  }
}

void PaidOfferPopup::SetOpener(int offer, BaseOfferIconItem* icon, BaseOfferIconItem* shopEntry) {
  indexOffer = offer;
  isFromShop_ = shopEntry != nullptr;
  opener_ = isFromShop_ ? shopEntry : icon;
}

void PaidOfferPopup::SetProduct(const std::string& id) {
  productID = id;
  PriceTag::Show(*txtPrice, id);
}

void PaidOfferPopup::LogPrompt(const std::string& item) const { LogPurchasePrompt(item, BuyPosition(isFromShop_)); }

void PaidOfferPopup::OnPurchaseClicked() {
  if (Buy(productID)) LogPurchaseClick(Events().item, BuyPosition(isFromShop_));
}

void PaidOfferPopup::OnPurchaseSucceeded(const std::string& id) {
  Events().LogSold(id);
  RemoveOffer(offerType, indexOffer);
  ClaimReward();
  if (opener_) opener_->OfferCallback({indexOffer, offerType});
  Notify(ObserverNameEvent::UPDATE_OFFER);
  Dismiss();
}

void ClaimCardAndCoins(const std::string& idCard, int copies, int coins) {
  CurrentSave().ClaimReward({fmt::format("{}:{}", idCard, copies), fmt::format("Coin:{}", coins)},
                            /*isEnableTopBar=*/true, /*isShowUIClaim=*/true);
}

}  // namespace qv
