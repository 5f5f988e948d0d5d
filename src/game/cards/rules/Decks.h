#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// How many slots the first tutorial pack leaves open; the second opens them all.
inline constexpr int kSlotsAfterFirstPack = 3;

/// The card ids of one of the save's decks, slot 0 first.
std::vector<std::string> DeckCards(int idDeck);
bool IsInChosenDeck(std::string_view cardId);
bool IsDeckSlotOpen(int slot);

/// The deck with the card in that slot. A card that was in another slot changes places with the one that it replaces.
std::vector<std::string> WithCardInSlot(std::vector<std::string> deck, int slot, const std::string& cardId);

/// The score bonus that a talent score earns: "8%".
std::string TalentBonusText(int talent);
/// Raises the talent achievement to this score, unless it is past it.
void RecordTalent(int talent);

}  // namespace qv
