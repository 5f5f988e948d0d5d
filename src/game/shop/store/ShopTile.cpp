/*
 * Builds the fixed-size card that the shop's grid cells share, plus the heading and buy button
 * that callers can pass into it.
 */
#include "game/shop/store/ShopTile.h"

#include <utility>

namespace qv {
namespace {

constexpr float kPictureSide = 196;
constexpr Insets kTilePadding{20, 16, 20, 22};

}  // namespace

NodeSpec ShopTile(Hue hue, NodeSpec heading, Artwork picture, NodeSpec foot) {
  const NodeSpec shown = Stack({Glow(kPictureSide * 1.5f, kWhite.WithAlpha(0.55f)), picture.Sized(kPictureSide)});
  // The picture's group grows, so it takes whatever height the heading and the foot leave, and the
  // foot stays at the bottom edge.
  return Column({Outlined(std::move(heading)), Group({shown}).Grow().FillWidth(), std::move(foot)})
      .Background(HueSprite("banner", hue))
      .Padding(kTilePadding)
      .Size(kShopTileSize);
}

NodeSpec TileHeading(NodeSpec amount, Wording words) {
  return Column({Wording(std::move(amount)).Sized(text_size::kHeading), words.Sized(text_size::kSmallest)}).Gap(-6);
}

NodeSpec TileBuyButton(Wording price) {
  return HueButton(Hue::Green, std::move(price), ButtonSize::Small).FillWidth().Named("Buy");
}

}  // namespace qv
