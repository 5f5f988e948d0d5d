/*
 * Stacks pictures, tints and outlines into reward tiles, cards, portraits and thumbnails, along
 * with marks to lay over them. Layers are listed from the back, so their order decides what covers
 * what. Sizes are derived from the one side or width that the caller passes, so a tile or card
 * scales as a whole, while text sizes and the marks' icons stay fixed.
 */
#include "game/theme/Tiles.h"

#include "game/theme/Effects.h"

namespace qv {
namespace {

/// How far the sprite "outline_glow" reaches beyond its line.
constexpr float kGlowReach = 30;
constexpr float kCornerRadius = 32;
constexpr float kVeilIcon = 104;
// Fractions of a card.
constexpr Vec2 kCardRim{1.f / 30, 1.f / 40};
// On a card 300 wide, and so 400 tall, the plate is 88 high.
constexpr float kPlateHeight = 0.22f;

NodeSpec Tile(NodeSpecs content, float side) {
  return Column(std::move(content))
      .Background("panel_inset")
      .Justify(Alignment::Center)
      .Padding(metrics::kSmallGap, 0)
      .Size(side);
}

NodeSpec LitPicture(const Artwork& picture, float side) {
  // The glow is wider than the picture but still fits the tile: with a side of 220 the picture is
  // about 128 and the glow about 217.
  return Stack({Glow(side * 1.7f, palette::kPurple.WithAlpha(0.7f)), picture.Sized(side)});
}

NodeSpec Veil(std::string_view icon) {
  return Stack({Skin("rounded").Tint(palette::kInk.WithAlpha(0.62f)), Icon(icon, kVeilIcon)})
      .Stretch()
      .MeantToOverlap("it dims a tile that is claimed or locked");
}

}  // namespace

NodeSpec RewardTile(Artwork picture, Wording amount, float side) {
  return Tile({LitPicture(picture, side * 0.58f), Outlined(amount.Sized(text_size::kCaption))}, side);
}

NodeSpec RewardTile(Wording caption, Artwork picture, Wording amount, float side) {
  return Tile({caption.Sized(text_size::kHint).Tint(palette::kSoft), LitPicture(picture, side * 0.5f),
               Outlined(amount.Sized(text_size::kCaption))},
              side);
}

// The negative inset enlarges the sprite by its glow, so that the line itself falls on the edge of
// what it marks.
NodeSpec SelectedMark(Color color) { return Skin("outline_glow", -kGlowReach).Tint(color).Named("Selected"); }

NodeSpec ClaimedMark() { return Veil("icon_check").Named("Claimed"); }

NodeSpec LockedMark() { return Veil("icon_lock").Named("Locked"); }

NodeSpec CardFrame(CardLayers layers, float width) {
  // The rim's two fractions differ because cards are 3 by 4: at 300 by 400 both come to 10, an
  // even border on all four sides.
  NodeSpec card = Group({layers.backdrop.Stretch(), layers.picture.Anchors(kCardRim, 1.f - kCardRim)});
  // Added between picture and frame, so that the plate covers the picture's foot and the frame
  // covers the plate's edges.
  if (layers.plate) card.Child(*layers.plate);
  return card.Child(layers.frame.Stretch()).Size(CardSize(width));
}

NodeSpec CardFrame(CharacterRarity rarity, NodeSpec picture, float width) {
  return CardFrame({.backdrop = Picture(RaritySprite("backdrop", rarity)),
                    .picture = std::move(picture),
                    .frame = Picture(RaritySprite("frame", rarity))},
                   width);
}

NodeSpec CardPlate(Wording text, float textSize) {
  return Row({Skin("card_plate").Tint(palette::kInk.WithAlpha(0.75f)), text.Sized(textSize)})
      .Padding({metrics::kSmallGap, 0, metrics::kSmallGap, 6})
      .Anchors({0, 0}, {1, kPlateHeight});
}

NodeSpec CardSlot(std::string_view icon, float width) {
  return Stack({Skin("card_slot"), Icon(icon, width * 0.42f)}).Size(CardSize(width));
}

NodeSpec Portrait(Artwork picture, float side, Color ring) {
  // The picture's edge hides under the ring.
  const float inner = side * 0.94f;
  // Clipping a square at half its side makes it a circle. At a side of 120 the picture is 112.8
  // across, so the ring overlaps it by 3.6 all round.
  return Stack({Icon("circle", inner).Tint(palette::kEdge), picture.Sized(inner).Clipped(inner / 2),
                Skin("ring").Tint(ring)})
      .Size(side);
}

NodeSpec Thumbnail(Artwork picture, float side) {
  // The clip radius of 36 cuts the picture's corners slightly deeper than `kCornerRadius` would.
  return Stack({Skin("rounded").Tint(palette::kInk), picture.Sized(side).Clipped(kCornerRadius + 4),
                Skin("outline").Tint(palette::kPurple)})
      .Size(side);
}

}  // namespace qv
