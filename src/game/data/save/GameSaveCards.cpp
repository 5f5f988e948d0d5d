/*
 * Adds cards to the player's collection. A card already owned only gains copies; a new one gets a
 * record, is marked as new, and moves a seasonal quest and two achievements forward. A new card of
 * high rarity also opens an offer tied to it.
 */
#include <set>

#include "engine/core/Lists.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/SaveMath.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigRarity.h"
#include "game/framework/Observer.h"

namespace qv {
namespace {

/// "Ovy_07": this much of an id names the character.
constexpr size_t kCharacterKeyLength = 6;

// Counts distinct characters, not cards: two cards whose ids share the first six characters count
// once. A shorter id is compared whole.
int CountCharacters(const RecordList<CharacterUnlockedData>& cards) {
  std::set<std::string> characters;
  for (const auto& owned : cards) {
    const CardCharacterData& card = ConfigCharacterData::Instance()->GetCardCharacterDataById(owned->idCard);
    characters.insert(card.characterID.substr(0, kCharacterKeyLength));
  }
  return Count(characters);
}

void OpenHeadStartOffer(GameSave& save, const std::string& cardId) {
  const OfferIAPData& products = ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::HeadStart);
  // The offer takes the current count as its index and the count then moves on, so the next offer
  // gets another index. With `countOffer` at 4, this offer is 4 and the next is 5. `at(0)` throws
  // when the table lists no product.
  AddRecord(save.lsOfferSaveDatas, {.indexOffer = save.countOffer++,
                                    .offerType = OfferType::HeadStart,
                                    .countdown = CountdownManager::Instance()->GetClockSeconds(),
                                    .headStartOfferData = HeadStartOfferData{cardId, products.lsProductIDs.at(0)}});
  Notify(ObserverNameEvent::UPDATE_OFFER);
}

}  // namespace

void GameSave::SaveCardGame(const CardCharacterData& card, CharacterRarity characterRarity, int amount) {
  if (const auto owned = FindRecord(dictCharacterUnlockedDatas, card.cardID)) {
    owned->flagCharacter = SaturatedSum(owned->flagCharacter, amount);
    return;
  }
  SaveCharacterUnlockedData({.idCard = card.cardID,
                             .rarity = characterRarity,
                             .level = ConfigRarity::Instance()->GetRarityDataByID(characterRarity).startLevel,
                             .flagCharacter = SaturatedSum(amount, -1),
                             .idArena = card.arenaID});
}

void GameSave::SaveCharacterUnlockedData(const CharacterUnlockedData& record) {
  // A card that is already owned ends here, so its marks, quest and achievements are counted once.
  if (dictCharacterUnlockedDatas.contains(record.idCard)) return;
  for (std::vector<std::string>* marks : {&lsNewCards, &lsFirstUnlockCards, &lsNewAvatars}) {
    if (!Contains(*marks, record.idCard)) marks->push_back(record.idCard);
  }
  Notify(ObserverNameEvent::UPDATE_NEW_CARD);

  // The map holds the pointer that `AddRecord` gives for the list. This comes before the
  // achievements, as `CountCharacters` walks the list and has to find the new card in it.
  dictCharacterUnlockedDatas[record.idCard] = AddRecord(lsCharacterUnlockedDatas, record);
  UpdateSeasonalQuest(SeasonalQuestIndex::NewChar, 1);
  SaveAchievementGame(AchievementGameIndex::OwnCard, 1);
  // The full count replaces the old progress, as a second card of the same character must not
  // raise it. Two cards of one character give 2 for `OwnCard` but 1 here.
  SaveAchievementGame(AchievementGameIndex::CollectCard, CountCharacters(lsCharacterUnlockedDatas), false, false,
                      /*isAdditionProgress=*/false);
  // Relies on the order of the enum: a value placed after `Epic` opens the offer too.
  if (record.rarity >= CharacterRarity::Epic) OpenHeadStartOffer(*this, record.idCard);
}

}  // namespace qv
