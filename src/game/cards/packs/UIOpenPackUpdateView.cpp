/*
 * Builds the opening screen and places its card slots. OpenPackUpdateView creates kPackSlots
 * places once and fills the references that UIOpenPackUpdate drives, along with the two ends of
 * the trail's path. ArrangePackSlots runs at each set-up instead, since the number of cards
 * differs from pack to pack, and adjusts the row's width, gap and scale and each slot's offset.
 */
#include <algorithm>

#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/cards/packs/CardOpenPack.h"
#include "game/cards/packs/PackEffects.h"
#include "game/cards/packs/PackRules.h"
#include "game/cards/packs/UIOpenPackUpdate.h"
#include "game/cast/cardart/PlayAnimationSkeleton.h"
#include "game/cast/cardart/SkeletonChangeSkin.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kPackWidth = 600;
/// Where the pack is cut, above the screen's middle.
constexpr float kCutHeight = 288;
constexpr Vec2 kCard = CardSize(300);
constexpr Vec2 kSlotPitch{345, 560};
constexpr int kSlotsInLine = 3;
/// Draws a pair together, which would otherwise share the width of three.
constexpr float kPairSpacing = -325;
constexpr float kPairScale = 1.35f;
constexpr float kRise = 340;

// The card hangs kRisenHeight below the middle of its place, so that one which rises by that much
// ends in the middle. The number sits 56 units under the card's lower edge.
NodeSpec CardPlace(UIOpenPackUpdate& ui) {
  const NodeSpec place = Stack({Skin("card_slot"), Icon("sparkle", 120).Tint(palette::kSoft)}).Size(kCard * 0.9f);
  return Group({
                   PopsIn(place, 0.2f),
                   LightFountain().At(anchor::kCenter, {0, -kRise}).Into(ui.lsVFXOpenCards),
                   Embed(CardOpenPackView, kRise)
                       .At(anchor::kCenter, {0, -CardOpenPack::kRisenHeight})
                       .Into(ui.lsCardOpenPacks),
                   PopsIn(Shout({}, Hue::Gold, 76).Tint(kWhite))
                       .At(anchor::kCenter, {0, -kCard.y / 2 - 56})
                       .Into(ui.lsTxtNumbers),
               })
      .Height(kCard.y)
      .Grow()
      .Into(ui.lsGoSlotCards)
      .Do([&ui](Node&) {
        // Into() adds to the end of each list, so back() is this place's own card and number only
        // while the next place isn't built yet.
        ui.lsCardOpenPacks.back()->card->GetNode()->Get<PlayAnimationSkeleton>()->txtNumber = ui.lsTxtNumbers.back();
      });
}

}  // namespace

// The count must not exceed the places built, or at() throws. Up to three cards stay in one line;
// more are split with the larger half above, so five become three over two.
void ArrangePackSlots(UIOpenPackUpdate& ui, int count) {
  Node& row = *ui.layoutGroup->GetNode();
  // Two slots sharing the row's 1035 units evenly would stand 517.5 apart. The negative gap brings
  // them to (1035 - 325) / 2 = 355, close to the usual pitch of 345.
  ui.layoutGroup->EditSettings().gap = Vec2(count == 2 ? kPairSpacing : 0);
  layout::SetFixedSize(row, kHorizontal, kSlotPitch.x * static_cast<float>(std::max(count, kSlotsInLine)));
  row.SetLocalScale(count < kSlotsInLine ? kPairScale : 1);

  const int above = count > kSlotsInLine ? (count + 1) / 2 : count;
  const int below = count - above;
  for (int slot = 0; slot < count; ++slot) {
    // The row still lays all slots out in one line, and half-pitch steps centre each half. With
    // five cards the first three stand at -690, -345 and 0 and move by 2 * 345 / 2 = 345, to -345,
    // 0 and 345. The last two, at 345 and 690, move by -3 * 345 / 2 = -517.5, to -172.5 and 172.5.
    // Without a second line the step is zero, which also clears the offset of an earlier pack.
    const Vec2 steps = slot < above ? Vec2(below, below > 0 ? 1 : 0) : Vec2(-above, -1);
    ui.lsGoSlotCards.at(slot)->Get<LayoutElement>()->EditRules().nudge = steps * kSlotPitch / 2.f;
  }
}

NodeSpec OpenPackUpdateView(UIOpenPackUpdate& ui) {
  // The screen's edge is half a width from the middle, so the trail starts and ends a quarter of a
  // width outside it.
  ui.defaultPosTrail = {-Screen::kWidth * 0.75f, kCutHeight};
  ui.desPosTrail = {Screen::kWidth * 0.75f, kCutHeight};
  const NodeSpec prompt = Pulsing(MainButton("TAP TO OPEN", ButtonSize::Large))
                              .Named("Open")
                              .OnClick(ui, &UIOpenPackUpdate::OnOpenNowClicked);
  // The touch area and the prompt share lsGoBtnOpenPacks, so that one loop shows or hides both.
  // The skip button names BaseUI's method, but the call is virtual and reaches the screen's own
  // OnCloseClick.
  return Group({
                   Backdrop(Scenery::Stage),
                   Picture("stage_floor").Width(1000).At(anchor::kCenter, {0, -500}),
                   Group({GatheringLight()})
                       .Stretch()
                       .BlocksTouches()
                       .Named("OpenAnywhere")
                       .OnClick(ui, &UIOpenPackUpdate::OnOpenNowClicked)
                       .Into(ui.lsGoBtnOpenPacks),
                   PackArt().Width(kPackWidth).Into(ui.skeletonGraphic),
                   CuttingLight().Into(ui.rectTrail).Hidden(),
                   // The burst lies over the pack, and behind the cards that come out of it.
                   PackBurst().Into(ui.goVFXOpenPack),
                   Row(Times(kPackSlots, [&](int) { return CardPlace(ui); }))
                       .At(anchor::kCenter, {0, 40})
                       .Into(ui.layoutGroup),
                   SlidesIn(Ribbon(Caption().Into(ui.txtPackName)).At(anchor::kTop, {0, -170}), {0, 200}),
                   Stack({PopsIn(prompt, 0.4f)}).At(anchor::kBottom, {0, 90}).Into(ui.lsGoBtnOpenPacks),
                   Floating(Icon("icon_hand", 200).At(anchor::kCenter, {190, -260}), 24).Into(ui.goHandTouch),
                   SkipButton().OnClick(ui, &BaseUI::OnCloseClick).Into(ui.goBtnSkip),
               })
      .Stretch();
}

}  // namespace qv
