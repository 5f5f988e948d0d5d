#pragma once

#include <string>
#include <vector>

#include "game/data/GameEnums.h"

namespace qv {

struct SortableCard {
  std::string id;
  CharacterRarity rarity = CharacterRarity::Common;
  std::string arenaID;
};

/// The ids from Common to Legendary; with `byArena`, so within each arena in turn. Equal cards keep their order.
std::vector<std::string> SortCards(std::vector<SortableCard> cards, bool byArena);

}  // namespace qv
