/*
 * Decides whether a card that was just raised earns a mega-sale offer, and if so builds the offer
 * and stores it in the save. It relies on the level-up streak that LevelUpCard keeps, so it
 * belongs after a successful level-up. The contents come from the sale table, with the raised card
 * put in place of the general card entry.
 */
#include "game/cards/rules/UpgradeOffer.h"

#include "game/cards/rules/CardLevels.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigMegaSale.h"
#include "game/data/tables/ConfigRarity.h"

namespace qv {
namespace {

/// Among the mega sales and among their products.
constexpr int kCardSaleIndex = 2;

std::vector<SaleItemData> SaleItems(const CharacterUnlockedData& card) {
  const RarityData& rules = ConfigRarity::Instance()->GetRarityDataByID(card.rarity);
  // The full price in copies of the next two levels: if they cost 10 and 20, the offer holds 30,
  // whatever the player still has.
  const int copies = rules.GetFlagByLevel(LevelIndex(card)) + rules.GetFlagByLevel(LevelIndex(card) + 1);
  std::vector<SaleItemData> items;
  for (const auto& entry : ConfigMegaSale::Instance()->GetMegaSaleDataByIndex(kCardSaleIndex).megaSaleItemDatas) {
    // A "Card" entry gives way to the raised card, and its own amount is ignored; other entries
    // keep their item and amount.
    items.push_back(entry.item == "Card" ? SaleItemData{card.idCard, true, copies}
                                         : SaleItemData{entry.item, false, entry.amount});
  }
  return items;
}

}  // namespace

std::shared_ptr<MegaSaleOfferData> AddMegaSaleOffer(const CharacterUnlockedData& raised) {
  GameSave& save = CurrentSave();
  const NextLevel next = NextLevelOf(raised);
  // With no next level, or with copies enough to reach it, the player has no need of more.
  if (next.isMaxLevel || next.HasCopies()) return nullptr;
  // With a limit of 3, the third level-up in a row of the same card is the first to pass.
  if (save.countUpgradeCardSameTime < ConfigDefault::Instance()->maxCountUpgradeCardMegaSale) return nullptr;

  const OfferIAPData& products = ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::MegaSale);
  // The running count numbers the offer and then moves on, so the next offer gets another index.
  // Both the count and the record are stored by the one save below.
  auto offer = AddRecord(save.lsMegaSaleOfferDatas, {.indexOffer = save.countMegaOfferSave++,
                                                     .indexMegaSale = kCardSaleIndex,
                                                     .lsMegaSaleItemDatas = SaleItems(raised),
                                                     .countdown = CountdownManager::Instance()->GetClockSeconds(),
                                                     .productID = products.lsProductIDs.at(kCardSaleIndex)});
  GameSaveManager::Save();
  return offer;
}

}  // namespace qv
