#pragma once

#include "game/theme/Kit.h"

namespace qv {

/// Three fill a page's width.
inline constexpr Vec2 kShopTileSize{320, 420};

/// What the shop's cards share: a heading, a picture in its glow, and a button along the foot.
NodeSpec ShopTile(Hue hue, NodeSpec heading, Artwork picture, NodeSpec foot);

/// An amount over a small line of words.
NodeSpec TileHeading(NodeSpec amount, Wording words);

/// Green and as wide as the tile, named "Buy".
NodeSpec TileBuyButton(Wording price);

}  // namespace qv
