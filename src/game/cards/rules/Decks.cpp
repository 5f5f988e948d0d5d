/*
 * Reads the save's decks, which are stored as card ids joined by '-', and works out changes to
 * them. WithCardInSlot returns a new list and leaves storing it to the caller, whereas
 * RecordTalent writes to the save's achievement.
 */
#include "game/cards/rules/Decks.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigBonusMultiplier.h"

namespace qv {

// `at` throws for a deck that the save does not have.
std::vector<std::string> DeckCards(int idDeck) { return Split(CurrentSave().lsDeckIds.at(idDeck), '-'); }

bool IsInChosenDeck(std::string_view cardId) { return Contains(DeckCards(CurrentSave().idDeck), cardId); }

bool IsDeckSlotOpen(int slot) { return slot >= 0 && slot < CurrentSave().numberCardUnlock; }

std::vector<std::string> WithCardInSlot(std::vector<std::string> deck, int slot, const std::string& cardId) {
  // Putting c into slot 0 of a, b, c first moves a to slot 2, then writes c: c, b, a. A card from
  // outside the deck simply replaces the old one.
  if (const int from = IndexOf(deck, cardId); from >= 0) deck[from] = deck.at(slot);
  deck.at(slot) = cardId;
  return deck;
}

std::string TalentBonusText(int talent) {
  return FormatShortest(ConfigBonusMultiplier::Instance()->GetBonusMultiplierDataByPower(talent).percentBonus) + "%";
}

void RecordTalent(int talent) {
  GameSave& save = CurrentSave();
  const std::string id = std::to_string(static_cast<int>(AchievementGameIndex::ReachTalent));
  // Keeps the best score, so a weaker deck does not lower the progress.
  if (save.GetAchievementGameData(id)->progress >= talent) return;
  save.SaveAchievementGame(id, talent, false, false, /*isAdditionProgress=*/false);
}

}  // namespace qv
