#include "game/shop/offers/OfferRestore.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/Lists.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigTrailOffer.h"
#include "game/shop/offers/OfferRules.h"
#include "game/shop/offers/bundles/SaleItems.h"

namespace qv {
namespace {

/// Grants without the reward popup, which a start has no place for.
void Grant(const std::vector<std::string>& rewards) {
  CurrentSave().ClaimReward(rewards, /*isEnableTopBar=*/false, /*isShowUIClaim=*/false);
}

void GrantCard(const std::string& idCard, UpgradeCost contents) {
  Grant({fmt::format("{}:{}", idCard, contents.copies), fmt::format("Coin:{}", contents.coins)});
}

/// The first held record that sells the product.
template <class Record, class Sells>
const Record* FindHeld(const RecordList<Record>& held, Sells sells) {
  const auto found = std::ranges::find_if(held, [&](const auto& offer) { return sells(*offer); });
  return found == held.end() ? nullptr : found->get();
}

bool RestoreBundle(const std::string& productID) {
  GameSave& save = CurrentSave();
  const auto sells = [&](const auto& offer) { return offer.productID == productID; };
  if (const MegaSaleOfferData* offer = FindHeld(save.lsMegaSaleOfferDatas, sells)) {
    GrantSaleItems(offer->lsMegaSaleItemDatas, OfferType::MegaSale);
    return RemoveOffer(OfferType::MegaSale, offer->indexOffer);
  }
  if (const StarterpackOfferData* offer = FindHeld(save.lsStarterPacks, sells)) {
    GrantSaleItems(offer->lsStarterpackItemDatas, OfferType::StarterPack);
    return RemoveOffer(OfferType::StarterPack, offer->indexOffer);
  }
  return false;
}

bool RestoreCardOffer(const std::string& productID) {
  GameSave& save = CurrentSave();
  const auto isSpecial = [&](const SpecialOfferData& offer) {
    return SpecialOfferProduct(CatalogueRarity(offer.idCard)) == productID;
  };
  if (const SpecialOfferData* offer = FindHeld(save.lsSpecialOfferDatas, isSpecial)) {
    GrantCard(offer->idCard, CardOfferContents(CatalogueRarity(offer->idCard)));
    return RemoveOffer(OfferType::SpecialOffer, offer->indexOffer);
  }
  const auto isFuture = [&](const FutureCardOfferData&) { return FutureCardProduct() == productID; };
  if (const FutureCardOfferData* offer = FindHeld(save.lsFutureCardOfferDatas, isFuture)) {
    GrantCard(offer->idCard, CardOfferContents(CharacterRarity::Epic));
    return RemoveOffer(OfferType::FutureCard, offer->indexOffer);
  }
  return false;
}

bool RestoreHeadStart(const std::string& productID) {
  const std::vector<std::string>& tiers =
      ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::HeadStart).lsProductIDs;
  const auto tier = std::ranges::find(tiers, productID);
  const auto isHeadStart = [](const OfferSaveData& offer) {
    return offer.offerType == OfferType::HeadStart && offer.headStartOfferData;
  };
  const OfferSaveData* offer = tier == tiers.end() ? nullptr : FindHeld(CurrentSave().lsOfferSaveDatas, isHeadStart);
  if (!offer) return false;
  const std::string& idCard = offer->headStartOfferData->idCharacter;
  const int levels = static_cast<int>(tier - tiers.begin()) + 1;
  GrantCard(idCard, CostOfFirstLevels(CatalogueRarity(idCard), levels));
  return RemoveOffer(OfferType::HeadStart, offer->indexOffer);
}

/// The step to claim, when its payment is that product; the ladders of ads take none.
bool RestoreLadderStep(const std::string& productID) {
  GameSave& save = CurrentSave();
  const RecordList<OfferSaveData>& held = save.lsOfferSaveDatas;
  const auto newest = std::find_if(held.rbegin(), held.rend(), [](const auto& offer) {
    return offer->offerType == OfferType::Trail && offer->trailOfferData;
  });
  if (newest == held.rend() || (*newest)->trailOfferData->trailOfferType == TrailOfferType::AdsTrail) return false;
  const ConfigTrailOffer& ladders = *ConfigTrailOffer::Instance();
  const std::vector<TrailOfferConfigData>& steps =
      (*newest)->trailOfferData->trailOfferType == TrailOfferType::HybridTrail ? ladders.lsHyperTrailOfferDatas
                                                                               : ladders.lsIAPTrailOfferDatas;
  const int current = save.progressIAPTrail;
  if (!HasIndex(steps, current) || steps[current].trailRewardIndex != TrailRewardIndex::IAP) return false;
  // Paid steps take the ladder's products in turn.
  const auto paidBefore = std::count_if(steps.begin(), steps.begin() + current, [](const auto& step) {
    return step.trailRewardIndex == TrailRewardIndex::IAP;
  });
  const std::vector<std::string>& products =
      ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::Trail).lsProductIDs;
  if (!HasIndex(products, paidBefore) || products[paidBefore] != productID) return false;

  Grant({fmt::format("{}:{}", steps[current].idItem, steps[current].reward)});
  if (++save.progressIAPTrail < Count(steps)) return true;
  std::erase_if(save.lsOfferSaveDatas, [](const auto& offer) { return offer->offerType == OfferType::Trail; });
  save.progressIAPTrail = 0;
  return true;
}

}  // namespace

bool RestoreOffer(const std::string& productID) {
  return RestoreBundle(productID) || RestoreCardOffer(productID) || RestoreHeadStart(productID) ||
         RestoreLadderStep(productID);
}

}  // namespace qv
