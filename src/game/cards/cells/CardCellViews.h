#pragma once

#include <vector>

#include "engine/ui/NodeSpec.h"

// Each of these is a cell with its component, ready for a view: `TeamCardCell(200).Into(ui.lsCards)`. A card is 3 wide
// by 4 tall, and shows its name from a width of 240.

namespace qv {

class DeckLineUpItem;

/// How much taller than its card a cell with a bar of copies is.
inline constexpr float kCopiesBarRoom = 60;

/// A `SlotCardGameItem` over its bar of copies.
NodeSpec OwnCardCell(float width);
/// The same as a button, wearing the mark of that slot's role in the deck.
NodeSpec DeckSlotCell(int slot, float width = 180);
/// A `SlotCardGameItem` that never shows a bar: a team's card, an arena's.
NodeSpec TeamCardCell(float width);

/// A `SlotCardLibraryItem` for `OnSetupCardClaim`, with no bar.
NodeSpec RewardCardCell(float width);
/// A `SlotCardLibraryItem` over its bar of copies, for a screen that names the card itself.
NodeSpec DetailCardCell(float width);
/// A `SlotCardLibraryItem` that answers a tap.
NodeSpec CollectionCardCell(float width);

/// A `CardListItem`.
NodeSpec CardPictureCell(float width);

/// A row with one tab for each deck, 480 wide.
NodeSpec DeckTabs(std::vector<Ref<DeckLineUpItem>>& tabs);

}  // namespace qv
