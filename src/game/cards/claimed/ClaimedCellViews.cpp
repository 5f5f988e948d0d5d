/*
 * Builds the two reward cells and wires their nodes to the component fields that the setup code
 * fills. The item cell nests a card cell, so one template can show either kind of reward.
 */
#include "game/cards/claimed/ClaimedCellViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// The text is a quarter of the picture's side, held between the two named sizes: a side of 220
// asks for 55 before the clamp.
NodeSpec CountLabel(float pictureSide) {
  return Outlined(Caption({}, std::clamp(pictureSide / 4, text_size::kHint, text_size::kTitle)));
}

NodeSpec ClaimedCardView(SlotCardClaimedItem& cell, float width) {
  return Group({RewardCardCell(width).Into(cell.slotCardLibraryItem),
                CountLabel(width).At(anchor::kTopRight, Vec2(-width * 0.05f)).Into(cell.txtNumber),
                CountLabel(width).At(anchor::kBottom, {0, -8}).Pivot(anchor::kTop).Into(cell.txtNumberBelow)})
      .Size(CardSize(width));
}

// The nested card starts hidden and is three quarters as wide as the picture, so 165 for a side of
// 220.
NodeSpec ClaimedItemView(CardItemClaimed& cell, float side) {
  const NodeSpec picture =
      Stack({Glow(side * 1.6f, palette::kPurple.WithAlpha(0.7f)), Icon({}, side).Into(cell.imgItem),
             ClaimedCardCell(side * 3 / 4).Into(cell.slotCardClaimedItem).Hidden()});
  return Column({NodeSpec(picture).Size(side), CountLabel(side).Into(cell.txtValue)}).Justify(Alignment::Center);
}

}  // namespace

NodeSpec ClaimedCardCell(float width) { return Embed(ClaimedCardView, width); }

NodeSpec ClaimedItemCell(float side) { return Embed(ClaimedItemView, side); }

}  // namespace qv
