/*
 * Builds the nodes that CardOpenPack animates: the card's art and frame at their final place, and
 * a cover in front that starts lower down. It also loads the sprites for each rarity into the
 * element.
 */
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "game/cards/packs/CardOpenPack.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cast/cardart/SkeletonChangeSkin.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec CardOpenPackView(CardOpenPack& element, float rise) {
  // Pushed in enum order, so that SetCardRarity can use the rarity's value as the index.
  for (int index = 0; index < kRarityCount; ++index) {
    const auto rarity = static_cast<CharacterRarity>(index);
    element.lsSpriteCards.push_back(Sprite::Find(RaritySprite("backdrop", rarity)));
    element.lsSpriteFrames.push_back(Sprite::Find(RaritySprite("frame", rarity)));
  }
  // Backdrop and frame are bound to imgCard and imgFrame, so the cover already wears the colours
  // of the rarity while it rises.
  const NodeSpec cover = CardFrame({.backdrop = Picture().Into(element.imgCard),
                                    .picture = Stack({Glow(320, kWhite), Icon("star", 150)}),
                                    .frame = Picture().Into(element.imgFrame)});
  constexpr Vec2 kRisen{0, CardOpenPack::kRisenHeight};
  // The cover starts `rise` below the art: a rise of 150 puts it at height 0, and Action lifts it
  // to 150. The pop plays on the inner node and the rise moves the outer one, so the two don't
  // disturb each other.
  return Group({
                   CardPictureArt().At(anchor::kCenter, kRisen).Into(element.card),
                   CardFrameArt().At(anchor::kCenter, kRisen).Into(element.frame),
                   Group({PopsIn(cover, 0, 0.3f).Into(element.gofake)})
                       .Size(0)
                       .At(anchor::kCenter, kRisen - Vec2(0, rise))
                       .Into(element.rectfakeframe),
               })
      .Size(0);
}

}  // namespace qv
