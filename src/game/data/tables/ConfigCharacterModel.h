/*
 * Describes a dancer's look as one row of ids for each card, covering costume, two hair parts, two
 * accessories and a face. The row keeps the ids as plain text, and only the hair materials have
 * methods that split them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

/// The meshes and materials that dress a card's dancer. A material field may list several ids, joined by ",".
struct CharacterModelData {
  // The lookup key is the card, not the character, so cards of one character can look different.
  std::string idCard;
  std::string idCostume;
  std::string idMatCostume;
  std::string idFontHair;
  std::string idMatFontHair;
  std::string idHair;
  std::string idMatHair;
  std::string idAccessory;
  std::string idMatAccessory;
  std::string idSecondAccessory;
  std::string idMatSecondAccessory;
  std::string idFace;
  QV_FIELDS(idCard, idCostume, idMatCostume, idFontHair, idMatFontHair, idHair, idMatHair, idAccessory, idMatAccessory,
            idSecondAccessory, idMatSecondAccessory, idFace)

  std::vector<std::string> lsIdMatFontHair() const;
  std::vector<std::string> lsIdMatHair() const;
};

struct ConfigCharacterModel : ZrDataTable<CharacterModelData> {
  QV_FIELDS(records)

  static const ConfigCharacterModel* Instance();

  const CharacterModelData& GetCharacterModelDataByID(std::string_view idCard) const;
};

}  // namespace qv
