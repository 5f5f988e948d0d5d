/*
 * Opens the popup that belongs to each kind of offer icon. The click handlers pass the offer's
 * index and the icon itself, so that the popup can tell the icon about a sale. Trails, mega sales
 * and starter packs are first looked up in the save, while the other kinds go straight to their
 * popup.
 */
#include "game/shop/offers/OfferIcons.h"

#include "game/data/save/GameSave.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/shop/offers/TemplateOfferShopItem.h"

namespace qv {

void TrailOfferIconItem::OnIconClicked() {
  const auto offer = CurrentSave().GetOfferSaveDataByIndex(indexOffer);
  // A trail whose record is gone, or has no trail data, hides its icon instead of opening a popup.
  if (!offer || !offer->trailOfferData) return SetActive(false);
  // Every trail type but AdsTrail opens the IAP popup.
  const bool isAds = offer->trailOfferData->trailOfferType == TrailOfferType::AdsTrail;
  Screens()->ShowUI(isAds ? UIIndex::UIOfferAdTrail : UIIndex::UIOfferIAPTrail,
                    UIOfferTrailParam{.trailOfferIconItem = this});
}

void HeadStartOfferIconItem::OnIconClicked() {
  Screens()->ShowUI(
      UIIndex::UIOfferHeadStart,
      UIOfferHeadStartParam{.idCharacter = idCharacter, .indexOffer = indexOffer, .headStartOfferIconItem = this});
}

void MegaSaleIconItem::OnIconClicked() { OpenMegaSale({.indexOffer = indexOffer, .megaSaleIconItem = this}); }

void StarterPackIconItem::OnIconClicked() { OpenStarterPack({.indexOffer = indexOffer, .starterPackIconItem = this}); }

void SpecialOfferIconItem::OnIconClicked() {
  Screens()->ShowUI(UIIndex::UISpecialOfferCard,
                    UISpecialOfferCardParam{.indexOffer = indexOffer, .specialOfferIconItem = this});
}

void FutureCardItemIcon::OnIconClicked() {
  Screens()->ShowUI(UIIndex::UIOfferFutureCard,
                    UIFutureCardOfferCardParam{.indexOffer = indexOffer, .futureCardIconItem = this});
}

// The caller sets indexOffer and, if there is one, the icon; the product and the items are
// overwritten from the save. That way the popup is given what the record holds at the time of the
// click.
void OpenMegaSale(UIOfferMegaSaleParam param) {
  const auto offer = CurrentSave().GetMegaSaleDataByIndex(param.indexOffer);
  if (!offer) return;
  param.productID = offer->productID;
  param.lsItemSaleDatas = offer->lsMegaSaleItemDatas;
  Screens()->ShowUI(UIIndex::UIOfferMegaSale, std::move(param));
}

// Works as OpenMegaSale does, but on the starter packs' records, so an index from one list must
// not be used with the other.
void OpenStarterPack(UIOfferStarterPackParam param) {
  const auto offer = CurrentSave().GetStarterPackOfferDataByIndex(param.indexOffer);
  if (!offer) return;
  param.productID = offer->productID;
  param.lsItemSaleDatas = offer->lsStarterpackItemDatas;
  Screens()->ShowUI(UIIndex::UIOfferStarterPack, std::move(param));
}

}  // namespace qv
