#pragma once

#include <optional>

#include "game/theme/Marks.h"

namespace qv {

/// A reward's picture over its amount, under an optional caption ("Day 3").
NodeSpec RewardTile(Artwork picture, Wording amount, float side = 220);
NodeSpec RewardTile(Wording caption, Artwork picture, Wording amount, float side = 272);

// States to lay over a tile, a row or a card with `.Child(...)`.

/// A glowing rim: today's, the chosen one.
NodeSpec SelectedMark(Color color = palette::kGold);
/// Darkens it under a green tick.
NodeSpec ClaimedMark();
/// Darkens it under a padlock.
NodeSpec LockedMark();

/// Cards are 3 wide by 4 tall.
constexpr Vec2 CardSize(float width) { return {width, width * 4 / 3}; }

/// The layers of a card, from the back. A cell that changes its card keeps them with `Into` and sets the sprites that
/// `RaritySprite` names.
struct CardLayers {
  NodeSpec backdrop = Picture("backdrop_common");
  NodeSpec picture = Picture();
  /// A `CardPlate`.
  std::optional<NodeSpec> plate = {};
  NodeSpec frame = Picture("frame_common");
};

NodeSpec CardFrame(CardLayers layers, float width = 300);
NodeSpec CardFrame(CharacterRarity rarity, NodeSpec picture, float width = 300);
/// The dark strip along a card's foot, for its level.
NodeSpec CardPlate(Wording text, float textSize = text_size::kCaption);
/// An empty place for a card, with an icon ("icon_lock", "icon_plus").
NodeSpec CardSlot(std::string_view icon, float width = 300);

/// A round portrait in a ring.
NodeSpec Portrait(Artwork picture, float side = 120, Color ring = palette::kPink);
/// A square picture with rounded corners and a rim, such as a song's cover.
NodeSpec Thumbnail(Artwork picture, float side = 140);

}  // namespace qv
