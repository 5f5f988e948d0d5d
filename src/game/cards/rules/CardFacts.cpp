/*
 * Answers questions about a card from its id by joining the configuration tables with the current
 * save. Rarity and band go through CatalogueCard first, so they share its handling of an unknown
 * id. The rest turns a record into something to show: a sprite, an icon name or a text.
 */
#include "game/cards/rules/CardFacts.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigCardGraphic.h"
#include "game/data/tables/ConfigCharacterData.h"

namespace qv {

const CardCharacterData& CatalogueCard(std::string_view cardId) {
  return ConfigCharacterData::Instance()->GetCardCharacterDataById(cardId);
}

CharacterRarity CatalogueRarity(std::string_view cardId) {
  return ConfigCharacterData::GetRarity(CatalogueCard(cardId).rarity);
}

const BandData& BandOfCard(std::string_view cardId) {
  return ConfigBandData::Instance()->GetBandDataByID(CatalogueCard(cardId).bandID);
}

const Sprite* CardSprite(std::string_view cardId) {
  return Sprite::Find(ConfigCardGraphic::Instance()->GetCardGraphicDataByID(cardId).spriteCard);
}

std::string SkillText(const CardCharacterData& card) {
  // The duration goes into the text that already has the bonus, so both markers can stand in one
  // description.
  const std::string withBonus = Replace(card.skillDesription, "[X]", FormatShortest(card.PercentBonus()));
  return Replace(withBonus, "[Y]", FormatShortest(card.PercentDuration()));
}

const char* SkillIcon(const CardCharacterData& card) {
  const std::string skill = card.SkillID();
  // The suffix covers a whole family of skills; the tests after it want the exact id. A skill that
  // matches none gets the star.
  if (skill.ends_with("_Locker")) return "icon_shield";
  if (skill == "Fever_Mode") return "icon_flame";
  if (skill == "Accuracy_Score") return "icon_target";
  return skill == "Score_Boost" ? "icon_chart" : "star";
}

// The pointer leads into the save itself: LevelUpCard changes the card through it.
std::shared_ptr<CharacterUnlockedData> OwnedCard(std::string_view cardId) {
  return FindRecord(CurrentSave().dictCharacterUnlockedDatas, cardId);
}

bool IsNewCard(std::string_view cardId) { return Contains(CurrentSave().lsNewCards, cardId); }

// 3 gives "x3"; 0 or less gives an empty text.
std::string CopiesText(int copies) { return copies > 0 ? "x" + std::to_string(copies) : ""; }

}  // namespace qv
