/*
 * Builds the node tree of the pack screen and, through `Into`, fills the fields of UIOpenPack with
 * the nodes that the screen later works on. Siblings are listed back to front, so the order in the
 * lists decides what covers what. Taps reach the screen as calls to its member functions, while
 * the Blade node carries the DragOpen component. The helpers above OpenPackView each build one
 * part of the tree and bind that part's fields as they go.
 */
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/packs/CardOpenPack.h"
#include "game/cards/packs/PackEffects.h"
#include "game/cards/packs/swipe/DragOpen.h"
#include "game/cards/packs/swipe/UIOpenPack.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kCutHeight = 260;
constexpr Vec2 kLoweredMouth{0, -90};
// Shared by the aura rays and the revealed card, so that the rays stay centred behind the card
// when this moves.
constexpr Vec2 kCardPlace{0, 420};
// Scales the whole group, so the offsets inside RevealedCard are in unscaled units: the title's
// 310 comes out as 310 * 1.3 = 403.
constexpr float kCardScale = 1.3f;
constexpr float kRise = 380;

/// One effect for each rarity, in its colour.
template <class Make>
NodeSpec ByRarity(std::vector<Ref<Node>>& effects, Make make) {
  // The loop index is cast straight to the enum, so the rarities must have the values 0 to
  // kRarityCount - 1. Each effect goes into the list in that order, which lets the screen pick one
  // by its rarity.
  const auto effect = [&](int rarity) { return make(RarityColor(static_cast<CharacterRarity>(rarity))).Into(effects); };
  return Group(Times(kRarityCount, effect)).Size(0);
}

// `goCard` holds the card, its title and its number, which therefore show and hide together. The
// sparkles and `cardOpenPack` are its siblings, so hiding `goCard` leaves them as they are.
NodeSpec RevealedCard(UIOpenPack& ui) {
  const NodeSpec title = Column({Outlined(Title()).Into(ui.txtNameCard), Outlined(Heading()).Into(ui.txtRarity)});
  // The sparkles lie behind the card and its words.
  return Group(
             {
                 ByRarity(ui.lsVFXCards, [](Color color) { return Sparkles(CardSize(300), color); }),
                 Embed(CardOpenPackView, kRise)
                     .At(anchor::kCenter, {0, -CardOpenPack::kRisenHeight})
                     .Into(ui.cardOpenPack),
                 Group(
                     {
                         FadesIn(DetailCardCell(300), 0.1f)
                             .At(anchor::kCenter, {0, -kCopiesBarRoom / 2})
                             .Into(ui.slotCardLibraryItem),
                         PopsIn(title).At(anchor::kCenter, {0, 310}),
                         PopsIn(Shout({}, Hue::Gold, 84).Tint(kWhite)).At(anchor::kCenter, {270, 0}).Into(ui.txtNumber),
                     })
                     .Size(0)
                     .Into(ui.goCard),
             })
      .Size(0)
      .At(anchor::kCenter, kCardPlace)
      .Scale(kCardScale);
}

NodeSpec AtFoot(NodeSpec button) { return button.At(anchor::kBottom, {0, 60}); }

}  // namespace

NodeSpec OpenPackView(UIOpenPack& ui) {
  ui.posTrail = {-420, kCutHeight};
  // Kept as a value and copied below, where it is placed inside `rectPack` so that it moves with
  // the pack.
  const NodeSpec count = CurrencyPill("icon_cards", Caption().Into(ui.txtCountCard));
  // The full-screen touch area comes right after the backdrop, so the buttons further down the
  // list lie above it and get their own taps. Continue and Skip name the method of BaseUI, but the
  // call is virtual and lands in UIOpenPack's override.
  return Group(
             {
                 Backdrop(Scenery::Stage),
                 Group().Stretch().BlocksTouches().OnClick(ui, &UIOpenPack::PlayOpenPack).Into(ui.goBtnOpenPack),
                 ByRarity(ui.lsVFXAuras, [](Color color) { return Rays(860, color); }).At(anchor::kCenter, kCardPlace),
                 // The burst lies behind the pack, its count and the cards that come out of it.
                 PackBurst().Into(ui.goExplose),
                 Group({PackShadowArt().Into(ui.skeletonAnimationShadow), PackArt().Into(ui.skeletonAnimation),
                        NodeSpec(count).At(anchor::kCenter, {400, -120}).Named("CardsLeft").Into(ui.goCount)})
                     .Size(0)
                     .At(anchor::kCenter)
                     .Into(ui.rectPack),
                 ByRarity(ui.lsVFXPacks, LightFountain).At(anchor::kCenter, kLoweredMouth),
                 CuttingLight().Into(ui.rectTrail),
                 NodeSpec().Size(0).Named("Blade").With<DragOpen>(),
                 RevealedCard(ui),
                 Group().Size(0).Into(ui.transParentOpenAllCard),
                 RewardCardCell(280).Into(ui.cardLibraryItem).Hidden(),
                 AtFoot(SecondButton("Next")).OnClick(ui, &UIOpenPack::ShowOpenCard).Into(ui.goBtnOpenCard),
                 AtFoot(MainButton("Continue")).OnClick(ui, &BaseUI::OnCloseClick).Into(ui.goButtonContinue),
                 SkipButton().OnClick(ui, &BaseUI::OnCloseClick).Into(ui.goBtnSkip),
             })
      .Stretch();
}

}  // namespace qv
