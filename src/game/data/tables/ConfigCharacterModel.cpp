/*
 * Finds the model row of a card, with the first row for an unlisted one, and splits the hair
 * material texts.
 */
#include "game/data/tables/ConfigCharacterModel.h"

#include "engine/core/Strings.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigCharacterModel* ConfigCharacterModel::Instance() {
  return LoadTable<ConfigCharacterModel>("ConfigCharacterModel");
}

const CharacterModelData& ConfigCharacterModel::GetCharacterModelDataByID(std::string_view idCard) const {
  return FirstOrFront(records, &CharacterModelData::idCard, idCard);
}

// Builds a new list on each call, so callers that need it repeatedly should keep the result.
std::vector<std::string> CharacterModelData::lsIdMatFontHair() const { return Split(idMatFontHair, ','); }

std::vector<std::string> CharacterModelData::lsIdMatHair() const { return Split(idMatHair, ','); }

}  // namespace qv
