/*
 * Finds a rarity's record and reads the costs of its level-ups out of their packed text.
 */
#include "game/data/tables/ConfigRarity.h"

#include "engine/core/Enum.h"
#include "game/data/Pieces.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigRarity* ConfigRarity::Instance() { return LoadTable<ConfigRarity>("ConfigRarity"); }

const RarityData& ConfigRarity::GetRarityDataByID(CharacterRarity rarity) const {
  // The table keys its records by text, so the enum value is turned into its name first.
  return FirstOrFront(records, &RarityData::rarityID, EnumName(rarity));
}

// Position 0 of an entry is the copies, position 1 the coins.
int RarityData::GetFlagByLevel(int level) const { return IntOf(LabelledValue(updateMaterial, level, 0)); }

int RarityData::GetCoinByLevel(int level) const { return IntOf(LabelledValue(updateMaterial, level, 1)); }

}  // namespace qv
