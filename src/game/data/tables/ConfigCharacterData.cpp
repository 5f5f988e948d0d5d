/*
 * Looks up cards, draws random ones and unpacks their skill and level-up texts. Draws by rarity
 * use the cards of the player's arenas from `ConfigArena`, while team B and the sorted id list use
 * the whole table.
 */
#include "game/data/tables/ConfigCharacterData.h"

#include "engine/core/Enum.h"
#include "game/data/Pieces.h"
#include "game/data/save/SaveGroups.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigCharacterData* ConfigCharacterData::Instance() {
  return LoadTable<ConfigCharacterData>("ConfigCharacterData");
}

const CardCharacterData& ConfigCharacterData::GetCardCharacterDataById(std::string_view cardID) const {
  return FirstOrFront(records, &CardCharacterData::cardID, cardID);
}

CharacterRarity ConfigCharacterData::GetRarity(std::string_view rarityText) {
  const auto rarity = ParseEnum<CharacterRarity>(rarityText);
  // The parsed value must give back exactly the same name, so a text that the parser accepts in
  // another spelling still ends as `Common`.
  return rarity && EnumName(*rarity) == rarityText ? *rarity : CharacterRarity::Common;
}

std::vector<const CardCharacterData*> ConfigCharacterData::GetListCardByRarity(CharacterRarity rarity) const {
  std::vector<const CardCharacterData*> cards;
  for (const auto& id : ConfigArena::Instance()->GetIdCardByArena()) {
    const auto& card = GetCardCharacterDataById(id);
    if (card.rarity == EnumName(rarity)) cards.push_back(&card);
  }
  return cards;
}

const CardCharacterData& ConfigCharacterData::GetRandomCardCharacterByRarity(CharacterRarity rarity) const {
  // Counts down by enumerator value, so the enumerators must rise with rarity. The first rank that
  // has cards ends the search.
  for (int rank = static_cast<int>(rarity); rank >= 0; --rank) {
    const auto cards = GetListCardByRarity(static_cast<CharacterRarity>(rank));
    if (!cards.empty()) return *DrawOne(cards);
  }
  // Reached when no rank from the requested one down has a card.
  return FrontOf(records);
}

std::vector<std::string> ConfigCharacterData::GetRandomCardTeamB() const {
  std::vector<std::string> ids;
  for (const auto& card : records) ids.push_back(card.cardID);
  return DrawDistinct(std::move(ids), kDeckSlots);
}

std::vector<std::string> ConfigCharacterData::GetListIDCardByRarity() const {
  using enum CharacterRarity;
  std::vector<std::string> ids;
  // One pass for each rarity keeps the table order within it. A card whose text names none of
  // these four is left out.
  for (const CharacterRarity rarity : {Legendary, Epic, Rare, Common}) {
    for (const auto& card : records) {
      if (card.rarity == EnumName(rarity)) ids.push_back(card.cardID);
    }
  }
  return ids;
}

// Cuts twice: "a:20-b:5" becomes "a:20", then "a".
std::string CardCharacterData::SkillID() const { return std::string(Piece(Piece(attribute, '-', 0), ':', 0)); }

float CardCharacterData::PercentBonus() const { return FloatOf(LabelledValue(attribute, 0)); }

float CardCharacterData::PercentDuration() const { return FloatOf(LabelledValue(attribute, 1)); }

// The last index picks the gain within the level's entry. For "a:3;b:2;c:1" visual is 3, vocal 2
// and dance 1, an order that differs from the base stat fields.
float CardCharacterData::VisualUpgrade(int level) const { return FloatOf(LabelledValue(statIncrease, level, 0)); }

float CardCharacterData::VocalUpgrade(int level) const { return FloatOf(LabelledValue(statIncrease, level, 1)); }

float CardCharacterData::DanceUpgrade(int level) const { return FloatOf(LabelledValue(statIncrease, level, 2)); }

}  // namespace qv
