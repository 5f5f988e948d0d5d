/*
 * Drives the reward ladders, whose position lives in a counter in the save. OnSetUp finds the
 * trail offer, asks the subclass for its steps and sets up steps and links from that counter.
 * After a claim the step raises the counter and calls UpdateProgress, which either passes the next
 * link or ends the offer. The subclasses supply the counter, the table of steps and the look of a
 * link.
 */
#include "game/shop/offers/trail/TrailPopups.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/sound/Sounds.h"
#include "game/shop/offers/OfferIcons.h"
#include "game/shop/offers/trail/TrailSteps.h"
#include "game/shop/tickets/AdTicketOfferItem.h"

namespace qv {
namespace {

constexpr float kLinkFillSeconds = 0.5f;

bool IsTrail(const std::shared_ptr<OfferSaveData>& offer) { return offer->offerType == OfferType::Trail; }

}  // namespace

void TrailPopup::OnSetUp(const UIParamRef& param) {
  const RecordList<OfferSaveData>& held = CurrentSave().lsOfferSaveDatas;
  // Searching from the back finds the trail offer that was added last.
  const auto newest = std::find_if(held.rbegin(), held.rend(), IsTrail);
  if (newest == held.rend()) {
    Log::Error("Traill null");
    return OnCloseClick();
  }
  const OfferSaveData& offer = **newest;
  trailOfferIconItem = param.OrDefault<UIOfferTrailParam>()->trailOfferIconItem;
  PlaySound(SoundIndex::PopupOpen);
  ShowSteps(Steps(offer.trailOfferData.value_or(TrailOfferData{}).trailOfferType));
  Present(OfferType::Trail, offer.countdown);
}

void TrailPopup::ShowSteps(const std::vector<TrailOfferConfigData>& steps) {
  const auto& products = ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::Trail).lsProductIDs;
  const int progress = StoredProgress();
  // Set before the links are handled, because IsLastStep compares against it.
  stepCount_ = Count(steps);
  int paidSteps = 0;
  for (int index = 0; index < Count(lsSteps); ++index) {
    lsSteps[index]->SetActive(index < stepCount_);
    if (index >= stepCount_) continue;
    const TrailOfferConfigData& step = steps[index];
    // Products are dealt out in order to the purchase steps alone. In a ladder of Free, IAP, Ads,
    // IAP, position 1 takes product 0 and position 3 takes product 1.
    const bool isPaid = step.trailRewardIndex == TrailRewardIndex::IAP && paidSteps < Count(products);
    lsSteps[index]->OnSetup(
        {step.reward, step.idItem, step.trailRewardIndex, index, progress, isPaid ? products[paidSteps++] : ""}, this);
  }
  for (int link = 0; link < Count(lsGoLinks); ++link) {
    // A link is shown only if a step follows it: with 5 steps, links 0 to 3 stay visible. With a
    // progress of 2, links 0 and 1 are passed.
    lsGoLinks[link]->SetActive(!IsLastStep(link));
    ShowLink(link, link < progress);
  }
}

void TrailPopup::UpdateProgress() {
  // The counter has already moved on, so the step just claimed is one behind it. With 5 steps, a
  // counter of 2 passes link 1, and a counter of 5 means step 4 was the last.
  const int claimed = StoredProgress() - 1;
  IsLastStep(claimed) ? EndLadder() : PassLink(claimed);
}

void TrailPopup::PassLink(int link) {
  ShowLink(link, true);
  // Both ends change: the step before the link becomes claimed and the one after it opens.
  for (int step : {link, link + 1}) lsSteps.at(step)->OnUpdateInfo(StoredProgress());
}

void TrailPopup::EndLadder() {
  // Removes every trail offer, not just the one on show. The save is changed before the icon and
  // the observers are told, so those that read it find the offer gone.
  std::erase_if(CurrentSave().lsOfferSaveDatas, IsTrail);
  StoredProgress() = 0;
  if (trailOfferIconItem) trailOfferIconItem->OfferCallback({.offerType = OfferType::Trail});
  Notify(ObserverNameEvent::UPDATE_OFFER);
  Dismiss();
}

void UIOfferAdTrail::OnShow() { shopAdTicketItem->OnSetup(ConfigDefault::Instance()->indexAdTicketPopup); }

int& UIOfferAdTrail::StoredProgress() const { return CurrentSave().progressAdsTrail; }

const std::vector<TrailOfferConfigData>& UIOfferAdTrail::Steps(TrailOfferType /*type*/) const {
  return ConfigTrailOffer::Instance()->lsAdsTrailOfferDatas;
}

void UIOfferAdTrail::ShowLink(int link, bool isPassed) {
  lsProgressAds[link]->SetValue(isPassed ? 1 : 0);
  lsGoArrows[link]->SetActive(isPassed);
}

Routine UIOfferAdTrail::FillLink(int link) {
  Slider* fill = lsProgressAds.at(link);
  co_await TweenValue(fill, 0, 1, kLinkFillSeconds, [fill](float value) { fill->SetValue(value); });
  // Named with its class on purpose: a plain call would reach the override, which starts this
  // routine again. The steps are refreshed only once the fill is complete, though the save moved
  // on before it began.
  TrailPopup::PassLink(link);
}

int& UIOfferIAPTrail::StoredProgress() const { return CurrentSave().progressIAPTrail; }

const std::vector<TrailOfferConfigData>& UIOfferIAPTrail::Steps(TrailOfferType type) const {
  const ConfigTrailOffer& ladders = *ConfigTrailOffer::Instance();
  return type == TrailOfferType::HybridTrail ? ladders.lsHyperTrailOfferDatas : ladders.lsIAPTrailOfferDatas;
}

void UIOfferIAPTrail::ShowLink(int link, bool isPassed) {
  lsImgProgresses[link]->color = isPassed ? colorActive : colorDeactive;
}

}  // namespace qv
