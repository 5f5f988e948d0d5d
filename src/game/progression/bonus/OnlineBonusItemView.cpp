/*
 * Lays out one step of the online bonus as four stacked looks: locked, waiting, claimable and
 * claimed. All four are built at once and bound to the cell's references, and
 * OnlineBonusItem::ShowStatusItem then switches them on and off. What the looks share, such as the
 * track, the number and the open prizes, stands outside them and is built once.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/claimed/ClaimedCellViews.h"
#include "game/progression/bonus/OnlineBonusItem.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;

constexpr float kCellHeight = 200;
constexpr float kPrizeSide = 116;
constexpr float kStopSide = 84;
constexpr float kTrackWidth = 20;
/// Its ends hide under the stops.
constexpr float kTrackOverlap = 10;
// Shared by the claim button, the ad button and the lock and check marks, so the right-hand column
// keeps its width from state to state.
constexpr float kActionWidth = 232;
/// Of the step's panel, beside the track.
constexpr Insets kPanelInsets{kStopSide + 20, 10, 0, 10};

/// From this step's stop up to the next one's.
NodeSpec Track(OnlineBonusItem& cell) {
  // Bound as imgProgress, whose fill amount the cell sets; the vertical method makes that amount
  // run along the height of the track.
  const NodeSpec fill = Solid(palette::kGreen).Stretch(3).Into(cell.imgProgress).With<Image>([](Image& image) {
    image.fillMethod = FillMethod::Vertical;
  });
  // The height is 200 - 84 + 10 = 126. The middle lies at x 42, the centre of the stop, and 100
  // above the middle of the cell, which is its top edge. With cells stacked without a gap, the
  // stops leave 116 between them, so the track reaches 5 under each.
  return Group({Solid(palette::kInk).Stretch(), fill})
      .Size(kTrackWidth, kCellHeight - kStopSide + kTrackOverlap)
      .At(anchor::kLeft, {kStopSide / 2, kCellHeight / 2})
      .Pivot({0.5f, 0.5f});
}

NodeSpec Stop(Hue hue) { return Icon(HueSprite("round", hue), kStopSide).At(anchor::kLeft); }

/// One state of the cell: its stop on the track, and its panel with whatever stands at the panel's right.
NodeSpec Look(Hue hue, std::string_view panel, NodeSpecs trailing) {
  const NodeSpec row = Row({Skin(panel)}).Children(std::move(trailing)).Justify(Alignment::End).Gap(kGap);
  return Group({Stop(hue), NodeSpec(row).Padding(kGap, 0).Stretch(kPanelInsets)}).Stretch();
}

// Starts at 84 + 20 + 32 = 136 from the left, inside the panel. Both rows of prizes are made here,
// so they do not shift when a step unlocks.
NodeSpec Prizes() { return Row().Gap(kGap).At(anchor::kLeft, {kPanelInsets.left + 32, 0}); }

// Serves both the ordinary claim button and the hidden tutorial one, which therefore lie in
// exactly the same place.
NodeSpec ClaimButton() {
  return MainButton("Claim", ButtonSize::Small).Width(kActionWidth).At(anchor::kRight, {-kGap, 0});
}

NodeSpec WaitingLook(OnlineBonusItem& cell) {
  const NodeSpec claimNow = AdButton("Now", ButtonSize::Small)
                                .Width(kActionWidth)
                                .Child(AdTicketBadge())
                                .Named("ClaimNow")
                                .Into(cell.btnClaimNow)
                                .OnClick(cell, &OnlineBonusItem::OnClaimNowClicked);
  // The hint is bound twice, as a label for its text and as a node to be hidden without the rest
  // of the look.
  return Look(Hue::Pink, "panel_raised", {Hint().Width(170).Into(cell.txtCountdown).Into(cell.goCountdown), claimNow});
}

NodeSpec Mark(std::string_view icon) { return Stack({Icon(icon, 88)}).Width(kActionWidth); }

}  // namespace

NodeSpec OnlineBonusItemView(OnlineBonusItem& cell) {
  // Drawn over whichever stop is showing, so the cell sets one label instead of one for each look.
  const NodeSpec number = Stack({Outlined(Caption({}, text_size::kBody)).Into(cell.txtIndex).Nudge({0, 4})});
  // The order is the drawing order: the track comes first so that the stop covers its lower end,
  // and the prizes, number and buttons come after the looks so that the panels do not cover them.
  // The claim button stands outside the claimable look, so OnClaimClicked can hide it alone.
  return Group({
                   Track(cell),
                   Look(Hue::Dark, "panel_inset", {Mark("icon_lock")})
                       .Child(Prizes().Alpha(0.75f).Into(cell.transContentLockedItem))
                       .Into(cell.goLocked),
                   WaitingLook(cell).Into(cell.goNormal),
                   Look(Hue::Gold, "panel_lit", {SelectedMark()}).Into(cell.goSelect),
                   Look(Hue::Green, "panel_inset", {Mark("icon_check")}).Into(cell.goChecked),
                   Prizes().Into(cell.transContentItem),
                   NodeSpec(number).Size(kStopSide).At(anchor::kLeft),
                   Pulsing(ClaimButton())
                       .Named("Claim")
                       .Into(cell.goBtnClaim)
                       .OnClick(cell, &OnlineBonusItem::ClaimReward),
                   ClaimButton().Named("ClaimTutorial").Hidden().Into(cell.btnClaimTutorial),
                   ClaimedItemCell(kPrizeSide).Hidden().Into(cell.templateItem),
               })
      .Height(kCellHeight)
      .FillWidth();
}

}  // namespace qv
