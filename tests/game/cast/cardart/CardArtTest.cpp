/*
 * Tests the animated card picture: which sprites its slots hold after the card or frame changes,
 * and when its reveal moves from one animation to the next. The fixture builds the picture once
 * and holds its skeleton, skin changer and player, which act on the same node. Several checks
 * depend on order, since a new card is first remembered and then shown by a later rebuild.
 */
#include "engine/assets/Sprite.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "game/cast/cardart/PlayAnimationSkeleton.h"
#include "game/cast/cardart/ResultSkeletonAnimation.h"
#include "game/cast/cardart/SkeletonChangeSkin.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

class CardArtTest : public GameFixture {
 protected:
  std::string SpriteIn(std::string_view slot) const {
    // A slot without an attachment, or one whose picture has no sprite, reads as empty text, so a
    // test can check for absence.
    const Attachment* attachment = art.AttachmentIn(art.Data()->FindSlot(slot));
    return attachment && attachment->picture.GetSprite() ? attachment->picture.GetSprite()->name : "";
  }

  // Has to stay the first member, because the three references below are initialised from it.
  Node& node = CardPictureArt().BuildUnder(*Node::Create("Screen"));
  SkeletonGraphic& art = *node.Get<SkeletonGraphic>();
  SkeletonChangeSkin& dresser = *node.Get<SkeletonChangeSkin>();
  PlayAnimationSkeleton& player = *node.Get<PlayAnimationSkeleton>();
};

TEST_F(CardArtTest, ACardsPictureShowsFromTheNextRebuild) {
  dresser.OnSetCard("Ovy_23_C1");
  // Set after the first card is already showing, so the picture stays until OnSetupFrame rebuilds
  // the skin.
  dresser.OnSetCard("Ovy_35_C1");
  EXPECT_EQ(SpriteIn("picture"), "card_Ovy_23_C1");
  dresser.OnSetupFrame(CharacterRarity::Legendary, false);
  EXPECT_EQ(SpriteIn("picture"), "card_Ovy_35_C1");
  EXPECT_EQ(SpriteIn("backdrop"), "backdrop_legendary");
  EXPECT_EQ(SpriteIn("aura"), "glow");

  // Without the template skin the card's own picture survives the rebuild, but the aura is gone.
  dresser.templateSkinName = "missing";
  dresser.SetData();
  EXPECT_EQ(SpriteIn("picture"), "card_Ovy_35_C1");
  EXPECT_EQ(SpriteIn("aura"), "");

  dresser.OptimizeSkin();
  // After optimizing, the picture must be drawn from the atlas made at run time.
  EXPECT_EQ(art.AttachmentIn(art.Data()->FindSlot("picture"))->picture.GetTexture(), dresser.runtimeAtlas.get());
}

TEST_F(CardArtTest, ARestartedRevealKeepsItsOwnTimeAndASkipEndsIt) {
  player.txtNumber = Text("x3").Hidden().BuildUnder(node).Get<Label>();
  const Node& number = *player.txtNumber->GetNode();
  player.OnSetup(false);
  Pass(0.3);
  // Restarts at 0.3 s. The next check comes at 0.7 s in all but 0.4 s into the new reveal, so a
  // timer left from the first one would show the number too early. It is due by 0.55 s of the new
  // reveal.
  player.OnSetup(false);
  Pass(0.4);
  EXPECT_FALSE(number.IsActive());
  Pass(0.15);
  EXPECT_TRUE(number.IsActive());
  EXPECT_EQ(art.AnimationName(), "4_Show");
  Pass(0.1);
  EXPECT_EQ(art.AnimationName(), "5_Idle");

  player.txtNumber->SetActive(false);
  player.OnSetup(false);
  // Goes to idle at once and must also drop the pending timer, or the number would still appear
  // within the next second.
  player.SkipAnimationCard();
  EXPECT_EQ(art.AnimationName(), "5_Idle");
  Pass(1);
  EXPECT_FALSE(number.IsActive());
}

TEST_F(CardArtTest, ADelayedAnimationStartsWhileTheGameStandsStill) {
  auto& delayed = *node.Add<ResultSkeletonAnimation>();
  delayed.skeletonAnimation = &art;
  delayed.timer = 0.5f;
  delayed.animName = "5_Idle";
  // Game time stands still, so the 0.5 s delay must run on unscaled time: nothing at 0.4 s,
  // started by 0.6 s.
  Time::SetScale(0);
  Pass(0.4);
  EXPECT_EQ(art.AnimationName(), "");
  Pass(0.2);
  EXPECT_EQ(art.AnimationName(), "5_Idle");
}

}  // namespace
}  // namespace qv
