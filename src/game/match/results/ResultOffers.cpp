/*
 * Moves the save's offer counters on after a match and, when one comes due, adds an offer record
 * or has OfferManager check whether to show the offer. Each function works on the current save by
 * reference and has its own counter: the trail's and the sale's go up, and the future card's goes
 * down.
 */
#include "game/match/results/ResultOffers.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/Pieces.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigMegaSale.h"
#include "game/shop/offers/OfferManager.h"

namespace qv {
namespace {

constexpr int kArenasAhead = 3;
constexpr int kSaleWithEpic = 0;
constexpr int kSaleWithoutEpic = 1;

int FreeIndex(const RecordList<FutureCardOfferData>& held) {
  int index = 0;
  // One above the highest index held, so gaps are not refilled: indexes 0 and 2 give 3, and an
  // empty list gives 0.
  for (const auto& offer : held) index = std::max(index, offer->indexOffer + 1);
  return index;
}

}  // namespace

void CountTowardTrailOffer() {
  GameSave& save = CurrentSave();
  if (!save.CheckAvalableOffer(OfferType::Trail)) return;
  ++save.countSongOfferTrail;
  OfferManager::Instance()->CheckAndShowOfferTrail();
}

void CountTowardFutureCardOffer() {
  GameSave& save = CurrentSave();
  // Only the step from 1 to 0 goes on; a count already at 0 or below falls further and makes no
  // offer.
  if (--save.countFeatureSave != 0) return;

  const ConfigArena& arenas = *ConfigArena::Instance();
  // Held to the last arena: with 10 arenas, a player at index 8 gets min(8 + 3, 9) = 9.
  const int arena = std::min(arenas.GetArenaIndexByID(save.arenaID) + kArenasAhead, Count(arenas.records) - 1);
  const std::string idCard(Piece(arenas.records[arena].characterUnlockData, ',', 0));
  // A card of Rare or below is not offered, and the count starts again from its configured length.
  if (CatalogueRarity(idCard) <= CharacterRarity::Rare) {
    save.countFeatureSave = ConfigDefault::Instance()->countSongOfferFutureCard;
    return;
  }
  AddRecord(save.lsFutureCardOfferDatas, {.indexOffer = FreeIndex(save.lsFutureCardOfferDatas),
                                          .countdown = CountdownManager::Instance()->GetClockSeconds(),
                                          .idCard = idCard,
                                          .arenaID = arena,
                                          .productID = RemoteConfigManager::configOfferFutureCard.productID});
}

void CountTowardMegaSale() {
  GameSave& save = CurrentSave();
  // This loss is counted before the check below, and the count returns to 0 only when that check
  // answers true.
  ++save.countLoseMegaSale;
  if (!OfferManager::Instance()->CheckAndShowMegaSale()) return;
  save.countLoseMegaSale = 0;

  // The same number picks the sale's items and its product id, so both tables must keep the order
  // of kSaleWithEpic and kSaleWithoutEpic.
  const int sale =
      ConfigArena::Instance()->CheckEpicCardInUnlockedArena(save.arenaID) ? kSaleWithEpic : kSaleWithoutEpic;
  MegaSaleOfferData offer{
      .indexOffer = save.countMegaOfferSave++,
      .indexMegaSale = sale,
      .countdown = CountdownManager::Instance()->GetClockSeconds(),
      .productID = ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::MegaSale).lsProductIDs.at(sale)};
  for (const MegaSaleConfigItemData& item :
       ConfigMegaSale::Instance()->GetMegaSaleDataByIndex(sale).megaSaleItemDatas) {
    offer.lsMegaSaleItemDatas.push_back({.idItem = item.item, .amount = item.amount});
  }
  AddRecord(save.lsMegaSaleOfferDatas, std::move(offer));
}

}  // namespace qv
