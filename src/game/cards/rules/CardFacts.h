#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/GameEnums.h"

// What the tables and the save say about a card. An id that the catalogue lacks stands for its first card.

namespace qv {

struct BandData;
struct CardCharacterData;
struct CharacterUnlockedData;
struct Sprite;

inline constexpr int kRarityCount = 4;

const CardCharacterData& CatalogueCard(std::string_view cardId);
CharacterRarity CatalogueRarity(std::string_view cardId);
const BandData& BandOfCard(std::string_view cardId);
const Sprite* CardSprite(std::string_view cardId);
/// The skill's description with its bonus and duration filled in.
std::string SkillText(const CardCharacterData& card);
/// The sprite that stands for its kind of skill.
const char* SkillIcon(const CardCharacterData& card);

/// The save's own record; null when the player does not own the card.
std::shared_ptr<CharacterUnlockedData> OwnedCard(std::string_view cardId);
/// The player has not yet looked at it.
bool IsNewCard(std::string_view cardId);
/// "x" and the number of copies that a reward brings; nothing when it brings none.
std::string CopiesText(int copies);

}  // namespace qv
