#include "game/shop/offers/OfferRules.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigRarity.h"
#include "game/framework/text/TimeLeft.h"

namespace qv {

double OfferDuration(OfferType type) {
  const ConfigDefault& config = *ConfigDefault::Instance();
  switch (type) {
    case OfferType::Trail:
      return config.countdownOfferTrail;
    case OfferType::HeadStart:
      return config.countdownOfferHeadStart;
    case OfferType::MegaSale:
      return config.countdownMegaSale;
    case OfferType::StarterPack:
      return config.countdownStarterPack;
    case OfferType::SpecialOffer:
      return config.countdownSpecialOffer;
    case OfferType::FutureCard:
      return RemoteConfigManager::configOfferFutureCard.duration;
  }
  return 0;
}

bool RemoveOffer(OfferType type, int indexOffer) {
  GameSave& save = CurrentSave();
  switch (type) {
    case OfferType::Trail:
    case OfferType::HeadStart:
      return RemoveFirst(save.lsOfferSaveDatas, save.GetOfferSaveDataByIndex(indexOffer));
    case OfferType::MegaSale:
      return RemoveFirst(save.lsMegaSaleOfferDatas, save.GetMegaSaleDataByIndex(indexOffer));
    case OfferType::StarterPack:
      return RemoveFirst(save.lsStarterPacks, save.GetStarterPackOfferDataByIndex(indexOffer));
    case OfferType::SpecialOffer:
      return RemoveFirst(save.lsSpecialOfferDatas, save.GetSpecialOfferDataByIndex(indexOffer));
    case OfferType::FutureCard:
      return RemoveFirst(save.lsFutureCardOfferDatas, save.GetFutureCardOfferDataByIndex(indexOffer));
  }
  return false;
}

const std::string& SpecialOfferProduct(CharacterRarity rarity) {
  const OfferIAPData& products = ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::Special);
  return products.lsProductIDs.at(rarity == CharacterRarity::Epic ? 1 : 0);
}

const std::string& FutureCardProduct() {
  return ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::FutureCard).lsProductIDs.at(0);
}

UpgradeCost CostOfFirstLevels(CharacterRarity rarity, int levels) {
  const RarityData& rules = ConfigRarity::Instance()->GetRarityDataByID(rarity);
  UpgradeCost cost;
  for (int level = 0; level < levels; ++level) {
    cost.copies += rules.GetFlagByLevel(level);
    cost.coins += rules.GetCoinByLevel(level);
  }
  return cost;
}

UpgradeCost CardOfferContents(CharacterRarity pricedAs) {
  const UpgradeCost firstLevel = CostOfFirstLevels(pricedAs, 1);
  return {.copies = firstLevel.copies + 1, .coins = firstLevel.coins};
}

std::string ShortTimeText(double seconds) {
  const TimeLeft left(seconds);
  return left.hours > 0 ? fmt::format("{:02}h{:02}m", left.hours, left.minutes)
                        : fmt::format("{:02}m{:02}s", left.minutes, left.seconds);
}

std::string ExpiryText(double seconds) {
  const TimeLeft left(seconds);
  return fmt::format("Expires in: <color=#FFFFFF>{:02}h{:02}m{:02}s", left.hours, left.minutes, left.seconds);
}

}  // namespace qv
