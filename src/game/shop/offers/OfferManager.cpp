/*
 * Creates trail offers, tells whether a mega sale is due, and puts trail icons into the hub.
 * CheckAndShowOfferTrail adds a record to the save and spawns no icon; InitOffer and
 * ShowTrailOfferIcon read such records and do that. Awake must have run before icons are shown, as
 * it fills the list of templates.
 */
#include "game/shop/offers/OfferManager.h"

#include "engine/core/Lists.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/pools/PoolManager.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/shop/offers/BaseOfferIconItem.h"
#include "game/shop/offers/OfferIconPaths.h"

namespace qv {
namespace {

constexpr int kTrailKinds = 3;

}  // namespace

void OfferManager::Awake() {
  for (int kind = 0; kind < kTrailKinds; ++kind) {
    // The position in the list is the trail type, so the paths must be added in the order of the
    // type's values.
    lsTemplateTrails.push_back(OfferIconPath::Trail(static_cast<TrailOfferType>(kind)));
  }
}

void OfferManager::CheckAndShowOfferTrail() {
  GameSave& save = CurrentSave();
  if (!save.CheckAvalableOffer(OfferType::Trail)) return;
  if (save.countSongOfferTrail < ConfigDefault::Instance()->countSongOfferTrail) return;

  // Read before the save's type moves on below, as the record and the choice of counter both need
  // the type of this offer.
  const TrailOfferType kind = save.trailOfferType;
  // Each trail takes the present countOffer as its index and moves it on by one, so a later trail
  // does not reuse it. The start time is the clock's, against which the countdown is measured.
  AddRecord(save.lsOfferSaveDatas, {.indexOffer = save.countOffer++,
                                    .offerType = OfferType::Trail,
                                    .countdown = CountdownManager::Instance()->GetClockSeconds(),
                                    .trailOfferData = TrailOfferData{kind},
                                    .showUI = false});
  // Starts the count of matches afresh, and the progress of this trail's kind; the other kind's
  // progress is kept.
  save.countSongOfferTrail = 0;
  (kind == TrailOfferType::AdsTrail ? save.progressAdsTrail : save.progressIAPTrail) = 0;
  // The kinds take turns: after 0 comes 1, after 1 comes 2, and (2 + 1) % 3 leads back to 0.
  save.trailOfferType = static_cast<TrailOfferType>((static_cast<int>(kind) + 1) % kTrailKinds);
}

// All four conditions must hold: enough losses counted, no starter pack held, the number of sales
// within the limit, and an arena past the one at index 0.
bool OfferManager::CheckAndShowMegaSale() const {
  const GameSave& save = CurrentSave();
  const ConfigDefault& config = *ConfigDefault::Instance();
  return save.countLoseMegaSale >= config.countSongOfferMegaSale && save.lsStarterPacks.empty() &&
         Count(save.lsMegaSaleOfferDatas) <= config.maxMegaSaleCount &&
         ConfigArena::Instance()->GetArenaIndexByID(save.arenaID) > 0;
}

void OfferManager::InitOffer() {
  // Over a copy, as the icon of an offer that has run out removes its record.
  for (const auto& offer : RecordList<OfferSaveData>(CurrentSave().lsOfferSaveDatas)) {
    // The list can hold offers of other types, and the trail's data is read on the next line.
    if (offer->offerType != OfferType::Trail || !offer->trailOfferData) continue;
    ShowTrailOfferIcon(offer->indexOffer, static_cast<int>(offer->trailOfferData->trailOfferType));
  }
}

void OfferManager::ShowTrailOfferIcon(int indexOffer, int index) {
  const UIMainMenu* hub = UIMainMenu::FindVisible();
  const auto offer = CurrentSave().GetOfferSaveDataByIndex(indexOffer);
  // Without a visible hub there is no parent for the icon. A record that is gone or a type without
  // a template also ends here, before anything is taken from the pool.
  if (!hub || !offer || !HasIndex(lsTemplateTrails, index)) return;
  Node* icon = PoolManager::Instance()->SpawnObject(lsTemplateTrails[index], PoolManager::Kind::UI, {}, {1, 0, 0, 0},
                                                    hub->transContentOffer);
  if (!icon) return;
  // Comes last, because OnSetup checks the time at once: for an offer that has run out it removes
  // the record and returns the icon to the pool.
  icon->Get<BaseOfferIconItem>()->OnSetup(indexOffer, ConfigDefault::Instance()->countdownOfferTrail, offer->countdown);
}

}  // namespace qv
