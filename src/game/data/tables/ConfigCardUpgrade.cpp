/*
 * Finds the upgrade row of a rarity and reads its costs out of one packed text.
 */
#include "game/data/tables/ConfigCardUpgrade.h"

#include "game/data/Pieces.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigCardUpgrade* ConfigCardUpgrade::Instance() { return LoadTable<ConfigCardUpgrade>("ConfigCardUpgrade"); }

const CardUpgradeData& ConfigCardUpgrade::GetCardUpgradeDataByRarity(CharacterRarity rarity) const {
  return FirstOrFront(records, &CardUpgradeData::rarity, rarity);
}

// Parsed from the text on each call; the table lookup compares the `rarity` field instead.
CharacterRarity CardUpgradeData::GetRarity() const { return ConfigCharacterData::GetRarity(rarityID); }

// Part 0 holds the copies and part 1 the coins: "a:10-b:200" gives 10 here and 200 below.
int CardUpgradeData::GetCardUpgradeByLevel(int /*level*/) const { return IntOf(LabelledValue(upgradeMaterial, 0)); }

int CardUpgradeData::GetCoinUpgradeByLevel(int /*level*/) const { return IntOf(LabelledValue(upgradeMaterial, 1)); }

}  // namespace qv
