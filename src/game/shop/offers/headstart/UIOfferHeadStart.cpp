/*
 * Sells a choice of tiers for one card. OnSetUp reads the offer from the save, fills the tiers,
 * loads the product IDs and selects the first tier; a click then moves the selection until
 * something is bought. The selected index ties everything together: the outline, the product, the
 * event names and the amounts that ClaimReward grants all follow it.
 */
#include "game/shop/offers/headstart/UIOfferHeadStart.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/sound/Sounds.h"
#include "game/shop/offers/OfferIcons.h"
#include "game/shop/offers/TemplateOfferShopItem.h"
#include "game/shop/offers/headstart/HeadStartItem.h"

namespace qv {
namespace {

// Indexed by the selected tier from 0, so this needs one entry per tier: a fourth tier without its
// own token would make Events throw.
constexpr std::array kRevenueTokens{AttributionEventName::purchase_head_1, AttributionEventName::purchase_head_2,
                                    AttributionEventName::purchase_head_3};

std::string TierName(int number) { return fmt::format("head_{}", number); }

}  // namespace

void UIOfferHeadStart::OnSetUp(const UIParamRef& param) {
  const auto opening = param.OrDefault<UIOfferHeadStartParam>();
  PlaySound(SoundIndex::PopupOpen);
  const auto offer = CurrentSave().GetOfferSaveDataByIndex(opening->indexOffer);
  // Both the offer and its head start part must be present, since the card's ID is read from that
  // part below.
  if (!offer || !offer->headStartOfferData) {
    Log::Error("ui offer head start null");
    return OnCloseClick();
  }
  Log::Info("headstart: {} {}", offer->indexOffer, offer->countdown);
  SetOpener(opening->indexOffer, opening->headStartOfferIconItem, opening->templateOfferShopItem);

  idCharacter = offer->headStartOfferData->idCharacter;
  imgFigure->SetSprite("figure_" + idCharacter);
  for (int tier = 0; tier < Count(lsHeadStartItems); ++tier) {
    // Tiers count from 0 but levels from 1, so tier 0 sells one level-up and tier 2 sells three.
    lsHeadStartItems[tier]->OnSetup(idCharacter, tier + 1);
    LogPrompt(TierName(tier));
  }
  lsProductIDs = ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::HeadStart).lsProductIDs;
  // Must follow the loading of lsProductIDs, because selecting a tier looks its product up at once
  // and throws if the list is too short.
  OnItemClicked(0);
  Present(OfferType::HeadStart, offer->countdown);
}

void UIOfferHeadStart::OnItemClicked(int tier) {
  // The tier being paid for is the one that will be granted.
  if (IsBought()) return;
  index = tier;
  for (int row = 0; row < Count(lsHeadStartItems); ++row) lsHeadStartItems[row]->EnableOutline(row == index);
  SetProduct(lsProductIDs.at(index));
}

void UIOfferHeadStart::OnPurchaseClicked() {
  Log::Info("purcahse: {} - {}", index, lsProductIDs.at(index));
  PaidOfferPopup::OnPurchaseClicked();
}

OfferEvents UIOfferHeadStart::Events() const {
  return {.item = TierName(index),
          .iapId = TierName(index),
          .soldItem = TierName(index + 1),
          .soldEvent = "purchase_" + TierName(index + 1),
          .revenueToken = kRevenueTokens.at(index)};
}

void UIOfferHeadStart::ClaimReward() {
  // The amounts come from the tier on display, so they are the ones the player saw.
  const HeadStartItem& tier = *lsHeadStartItems.at(index);
  ClaimCardAndCoins(idCharacter, tier.FlagValue(), tier.CoinValue());
}

}  // namespace qv
