#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/GameEnums.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct CardCharacterData {
  std::string cardID;
  std::string characterID;
  std::string bandID;
  std::string group;
  std::string arenaID;
  std::string cardName;
  /// The name of a `CharacterRarity`.
  std::string rarity;
  float vocal = 0;
  float dance = 0;
  float visual = 0;
  std::string skillName;
  /// "[X]" stands for the bonus and "[Y]" for the duration.
  std::string skillDesription;
  /// "<skill id>:<bonus>-<label>:<duration>", both in percent.
  std::string attribute;
  /// One entry for each level-up, joined by "-": the labelled visual, vocal and dance gains, joined by ";".
  std::string statIncrease;
  QV_FIELDS(cardID, characterID, bandID, group, arenaID, cardName, rarity, vocal, dance, visual, skillName,
            skillDesription, attribute, statIncrease)

  std::string SkillID() const;
  float PercentBonus() const;
  float PercentDuration() const;

  /// `level` counts from the rarity's start level; the gain is 0 outside the list.
  float VisualUpgrade(int level) const;
  float VocalUpgrade(int level) const;
  float DanceUpgrade(int level) const;
};

struct ConfigCharacterData : ZrDataTable<CardCharacterData> {
  QV_FIELDS(records)

  static const ConfigCharacterData* Instance();

  const CardCharacterData& GetCardCharacterDataById(std::string_view cardID) const;
  /// `Common` for a text that names no rarity.
  static CharacterRarity GetRarity(std::string_view rarityText);
  /// The cards of that rarity up to the player's arena, the player's arena first.
  std::vector<const CardCharacterData*> GetListCardByRarity(CharacterRarity rarity) const;
  /// Steps down to the next lower rarity while the player's arenas hold none of this one.
  const CardCharacterData& GetRandomCardCharacterByRarity(CharacterRarity rarity) const;
  /// Five different cards of the whole catalogue.
  std::vector<std::string> GetRandomCardTeamB() const;
  /// Every card, the rarest first.
  std::vector<std::string> GetListIDCardByRarity() const;
};

}  // namespace qv
