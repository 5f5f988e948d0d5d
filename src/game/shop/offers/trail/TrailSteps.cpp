/*
 * Controls a single step of a trail: its look, what it costs and its claim. A click on the open
 * step claims a free reward directly; otherwise Charge starts an ad or a purchase, and ClaimReward
 * follows when that succeeds. ClaimReward grants the item, raises the save's counter, lets the
 * popup move on and then writes the save. The subclasses change how a cost is shown, logged and
 * charged.
 */
#include "game/shop/offers/trail/TrailSteps.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigItem.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/purchases/PriceTag.h"
#include "game/shop/offers/OfferEvents.h"
#include "game/shop/offers/trail/TrailPopups.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/theme/Buttons.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

// Just one product is compared by its ID; any other is reported as trail_2.
OfferEvents EventsOf(const std::string& productID) {
  const bool isFirst = productID == "com.kestrune.quavelo.trail_1";
  const std::string name = isFirst ? "trail_1" : "trail_2";
  return {.kind = OfferEvents::Kind::TrailStep,
          .item = name,
          .iapId = name,
          .soldEvent = "purchase_" + name,
          .revenueToken = isFirst ? AttributionEventName::purchase_trail_1 : AttributionEventName::purchase_trail_2};
}

const char* PresentPosition() { return BuyPosition(Screens()->FindUIVisible(UIIndex::UIShop) != nullptr); }

Hue ButtonHue(TrailRewardIndex cost) {
  if (cost == TrailRewardIndex::Free) return Hue::Gold;
  return cost == TrailRewardIndex::Ads ? Hue::Pink : Hue::Green;
}

}  // namespace

void TrailStep::OnSetup(const TrailOfferItemData& step, TrailPopup* popup) {
  trailOfferItemData = step;
  parent = popup;
  OnUpdateInfo(step.currentProgress);
}

void TrailStep::OnUpdateInfo(int currentProgress) {
  TrailOfferItemData& step = trailOfferItemData;
  step.currentProgress = currentProgress;
  const bool isAd = step.trailRewardIndex == TrailRewardIndex::Ads;
  goAds->SetActive(isAd);
  // The ticket button belongs to the open step alone, and only if that step costs an ad.
  adTicketRewardButton->SetActive(isAd && step.indexItem == currentProgress);
  txtReward->SetText(std::to_string(step.reward));
  imgIcon->SetSprite(ConfigItem::Instance()->GetItemGameDataById(step.idItem).spriteItem);
  if (step.trailRewardIndex == TrailRewardIndex::Free) {
    txtContent->SetText("Free");
  } else {
    ShowCost();
  }
  // With a progress of 2, step 1 is claimed, step 2 is open and step 3 is locked.
  EnableStatus(step.indexItem > currentProgress, step.indexItem < currentProgress);
}

void TrailStep::EnableStatus(bool isLocked, bool isClaimed) {
  const bool isOpen = !isLocked && !isClaimed;
  goLock->SetActive(isLocked);
  goCheck->SetActive(isClaimed);
  goCurrent->SetActive(isOpen);
  btnReward->SetActive(!isClaimed);
  // A locked step keeps its button in view, but it cannot be pressed; a claimed step loses it
  // altogether.
  btnReward->interactable = isOpen;
  SetPays(*btnReward, trailOfferItemData.trailRewardIndex == TrailRewardIndex::IAP);
  const Hue hue = isOpen ? ButtonHue(trailOfferItemData.trailRewardIndex) : Hue::Dark;
  btnReward->GetNode()->Get<Image>()->SetSprite(HueSprite("button", hue));
}

// The save decides, as a step that was just claimed looks open until its link has filled.
bool TrailStep::IsCurrent() const { return trailOfferItemData.indexItem == parent->StoredProgress(); }

void TrailStep::OnRewardClicked() {
  if (!IsCurrent()) return;
  trailOfferItemData.trailRewardIndex == TrailRewardIndex::Free ? ClaimReward() : Charge();
}

void TrailStep::ShowCost() { txtContent->SetText("Watch"); }

void TrailStep::Charge() {
  AdsManager::Instance()->ShowRewardedVideo({this, &TrailStep::ClaimReward}, {}, AdSource::kTrail);
}

void TrailStep::ClaimReward() {
  // Checked again because an ad or a purchase ends long after the click. Once the counter has
  // moved on, a repeated callback grants nothing.
  if (!IsCurrent()) return;
  const TrailOfferItemData& step = trailOfferItemData;
  // The reward is passed as text, so 50 of an item X becomes "X:50". Only the last step asks for
  // the top bar.
  CurrentSave().ClaimReward({fmt::format("{}:{}", step.idItem, step.reward)},
                            /*isEnableTopBar=*/parent->IsLastStep(step.indexItem), /*isShowUIClaim=*/true);
  // Must come before UpdateProgress, which takes the claimed step to be the counter less one.
  ++parent->StoredProgress();
  parent->UpdateProgress();
  // The reward and the progress reach the disk as one.
  GameSaveManager::Save();
}

void SlotAdsOffer::ShowCost() {
  TrailStep::ShowCost();
  // OnUpdateInfo calls this for any step that is not free, so the cost is checked to log only
  // those paid with an ad.
  if (trailOfferItemData.trailRewardIndex == TrailRewardIndex::Ads) LogRewardPrompt("trail");
}

void SlotIAPOffer::ShowCost() {
  // The ladder mixes kinds of steps, so one that costs no money falls back to the ad wording here
  // and to the ad itself in Charge.
  if (!CostsMoney()) return TrailStep::ShowCost();
  PriceTag::Show(*txtContent, trailOfferItemData.productID);
  LogPurchasePrompt(EventsOf(trailOfferItemData.productID).item, PresentPosition());
}

void SlotIAPOffer::Charge() {
  if (!CostsMoney()) return TrailStep::Charge();
  const std::string& productID = trailOfferItemData.productID;
  // The click is logged only if Buy returns true.
  if (Buy(productID)) LogPurchaseClick(EventsOf(productID).item, PresentPosition());
}

void SlotIAPOffer::OnPurchaseSucceeded(const std::string& productID) {
  // The sale is logged first, while the step still stands as it was bought; claiming may end the
  // ladder and dismiss the popup.
  EventsOf(productID).LogSold(productID);
  ClaimReward();
}

void SlotIAPOffer::OnPurchaseFailed(const std::string& productID) { EventsOf(productID).LogFailed(productID); }

}  // namespace qv
