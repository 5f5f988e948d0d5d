/*
 * Orders cards by a key of arena index and rarity, then gives back their ids alone.
 */
#include "game/cards/collection/CardOrder.h"

#include <algorithm>
#include <utility>

#include "game/data/tables/ConfigArena.h"

namespace qv {

std::vector<std::string> SortCards(std::vector<SortableCard> cards, bool byArena) {
  std::ranges::stable_sort(cards, {}, [byArena](const SortableCard& card) {
    // Without byArena the first key is 0 for every card, so rarity alone decides.
    return std::pair(byArena ? ConfigArena::Instance()->GetArenaIndexByID(card.arenaID) : 0, card.rarity);
  });
  std::vector<std::string> ids;
  for (SortableCard& card : cards) ids.push_back(std::move(card.id));
  return ids;
}

}  // namespace qv
