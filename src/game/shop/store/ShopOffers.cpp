/*
 * Turns the offers kept in the save into one list for the shop, and builds the entry for each.
 * CollectLiveOffers copies the separate kinds of record into a common UnifiedOffer, drops those
 * that are not running and puts the ones that end soonest first. CreateOfferEntry then picks the
 * template for one offer and hands it the same index, duration and start.
 */
#include "game/shop/store/ShopOffers.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/shop/offers/OfferIconPaths.h"
#include "game/shop/offers/OfferRules.h"
#include "game/shop/offers/TemplateOfferShopItem.h"

namespace qv {

std::vector<UnifiedOffer> CollectLiveOffers(const GameSave& save) {
  std::vector<UnifiedOffer> live;
  // Takes any record that has indexOffer and countdown, so one rule decides for all the lists
  // whether an offer is live.
  const auto add = [&live](const auto& record, UnifiedOffer offer) {
    offer.indexOffer = record->indexOffer;
    offer.duration = OfferDuration(offer.OfferType);
    offer.start = record->countdown;
    offer.RemainingTime = CountdownManager::Instance()->CheckTimeOffer(offer.duration, offer.start);
    // An offer with a card takes its look from the card's rarity; a mega sale names no card and
    // keeps the look it came with.
    if (!offer.idCard.empty()) offer.look = static_cast<int>(CatalogueRarity(offer.idCard));
    // A start of 0 counts as not running, whatever remaining time was worked out for it.
    if (offer.start > 0 && offer.RemainingTime > 0) live.push_back(std::move(offer));
  };

  // This list mixes kinds. A record of another kind, or a head start without its data, is passed
  // over.
  for (const auto& record : save.lsOfferSaveDatas) {
    if (record->offerType == OfferType::Trail) {
      add(record, {.OfferType = OfferType::Trail});
    } else if (record->offerType == OfferType::HeadStart && record->headStartOfferData) {
      add(record, {.OfferType = OfferType::HeadStart,
                   .idCard = record->headStartOfferData->idCharacter,
                   .productID = record->headStartOfferData->productID});
    }
  }
  for (const auto& record : save.lsMegaSaleOfferDatas) {
    add(record, {.OfferType = OfferType::MegaSale, .look = record->indexMegaSale, .productID = record->productID});
  }
  for (const auto& record : save.lsSpecialOfferDatas) {
    add(record, {.OfferType = OfferType::SpecialOffer, .idCard = record->idCard, .productID = record->productID});
  }
  for (const auto& record : save.lsStarterPacks) {
    add(record, {.OfferType = OfferType::StarterPack, .productID = record->productID});
  }
  for (const auto& record : save.lsFutureCardOfferDatas) {
    add(record, {.OfferType = OfferType::FutureCard, .idCard = record->idCard, .productID = record->productID});
  }
  // Remaining times of 300, 7200 and 60 come out as 60, 300 and 7200; equal times may fall in
  // either order.
  std::ranges::sort(live, {}, &UnifiedOffer::RemainingTime);
  return live;
}

void CreateOfferEntry(const UnifiedOffer& offer, Node& list) {
  const bool isTrail = offer.OfferType == OfferType::Trail;
  Node* node =
      Templates::Instantiate(isTrail ? OfferIconPath::kShopTrail : OfferIconPath::ShopEntry(offer.look), &list);
  // Without a node from the template, the offer simply gets no entry.
  if (!node) return;
  // A trail was collected with neither card nor product, so the base item's setup is all it needs.
  if (isTrail)
    return node->GetInChildren<BaseOfferIconItem>(true)->OnSetup(offer.indexOffer, offer.duration, offer.start);
  auto* entry = node->GetInChildren<TemplateOfferShopItem>(true);
  entry->OnSetup(offer.indexOffer, offer.duration, offer.start);
  entry->SetData(offer.OfferType, offer.idCard, offer.productID);
}

}  // namespace qv
