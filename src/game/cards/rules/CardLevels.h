#pragma once

#include <string>

namespace qv {

struct CardCharacterData;
struct CharacterUnlockedData;

struct CardStats {
  float vocal = 0;
  float visual = 0;
  float dance = 0;
};

/// What an owned card's next level costs, and how near the card is to it.
struct NextLevel {
  /// Never at the top level.
  bool HasCopies() const { return !isMaxLevel && copiesHeld >= copiesNeeded; }
  /// From 0 to 1; 1 at the top level.
  float Progress() const;

  int copiesHeld = 0;
  int copiesNeeded = 0;
  int coins = 0;
  bool isMaxLevel = false;
};

/// The level-ups that the card has had, which index its rarity's costs and its own gains.
int LevelIndex(const CharacterUnlockedData& owned);
NextLevel NextLevelOf(const CharacterUnlockedData& owned);
/// The card as it was before its latest level-up.
CharacterUnlockedData BeforeLevelUp(CharacterUnlockedData owned);

CardStats StatsAt(const CardCharacterData& card, int levelIndex);
/// What the level after `levelIndex` adds.
CardStats GainsAt(const CardCharacterData& card, int levelIndex);

/// Pays the copies and the coins, raises the card and counts it for quests and achievements, all in one save. False,
/// with nothing changed, when the player cannot pay.
bool LevelUpCard(const std::string& cardId);

}  // namespace qv
