/*
 * Puts together node specs that load a skeleton, put on a skin and, for the two card layers, add
 * the components that dress and reveal them. Each spec starts from the same helper, which names
 * the node after its skin unless the caller renames it. The card layers keep that name and differ
 * in skin, in the slot that shows the rarity and in which of them makes the sound.
 */
#include "game/cast/cardart/SkeletonViews.h"

#include "engine/assets/Sprite.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/cast/cardart/PlayAnimationSkeleton.h"
#include "game/cast/cardart/SkeletonChangeSkin.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

NodeSpec Art(const char* skeleton, const char* skin, TimeBase timeBase = TimeBase::Game) {
  return NodeSpec().Named(skin).With<SkeletonGraphic>([=](SkeletonGraphic& art) {
    art.SetData(SkeletonData::Load(skeleton));
    art.SetSkin(skin);
    art.timeBase = timeBase;
  });
}

/// `raritySlot` also names the family of sprites that fill it.
NodeSpec CardLayer(const char* skin, const char* raritySlot, bool isCard) {
  return Art("card", skin)
      .With<PlayAnimationSkeleton>([=](PlayAnimationSkeleton& player) { player.isCard = isCard; })
      .With<SkeletonChangeSkin>([=](SkeletonChangeSkin& dresser) {
        // Relies on `Art` having added the graphic before this component.
        dresser.skeletonAnimation = dresser.GetNode()->Get<SkeletonGraphic>();
        dresser.skeletonDataAsset = dresser.skeletonAnimation->Data();
        dresser.templateSkinName = skin;
        // The order must match `kFrameHook` and `kCardHook`. The sprites start as null and are
        // filled in by `OnSetupFrame` and `OnSetCard`.
        dresser.lsEquipHooks = {{nullptr, raritySlot, raritySlot}, {nullptr, "picture", "picture"}};
        using enum CharacterRarity;
        // `OnSetupFrame` indexes this list by the rarity's number, so the order must follow the
        // enum's values.
        for (const CharacterRarity rarity : {Common, Rare, Epic, Legendary}) {
          dresser.lsSpriteFrames.push_back(Sprite::Find(RaritySprite(raritySlot, rarity)));
        }
      });
}

}  // namespace

NodeSpec CardPictureArt() { return CardLayer("Card", "backdrop", true); }

NodeSpec CardFrameArt() { return CardLayer("Frame", "frame", false); }

NodeSpec PackArt() { return Art("pack", "Pack_1").Named("Pack"); }

NodeSpec PackShadowArt() { return Art("pack-shadow", "Pack_1").Named("PackShadow"); }

NodeSpec FeatureUnlockArt() {
  return Art("unlock", "Arena", TimeBase::Real).Named("Unlock").With<SkeletonGraphic>([](SkeletonGraphic& art) {
    art.SetAnimation(0, "Unlock", false);
  });
}

NodeSpec LeagueMedalArt() { return Art("medal", "Bronze").Named("Medal"); }

NodeSpec GuideArt() { return Art("guide", SkeletonData::kDefaultSkin, TimeBase::Real).Named("Guide"); }

}  // namespace qv
