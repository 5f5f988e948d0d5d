/*
 * Builds the nodes of one overlay and stores them in the `TutorialHandler` that drives it. The
 * darkness with its hole lies at the bottom, then the two tap areas, the hint and the hand. Both
 * tap areas end the step. The handler moves, fills and switches these parts later, so what is laid
 * out here is just their resting state.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "game/data/save/SaveGroups.h"
#include "game/theme/Kit.h"
#include "game/tutorial/TutorialHandler.h"

namespace qv {
namespace {

// Shared by the hole and the outline, so that the ring runs along the hole's edge.
constexpr float kHoleMargin = 10;
constexpr float kHoleRadius = 36;
constexpr float kHandSide = 190;
constexpr float kHintWidth = 640;

NodeSpec Darkness(TutorialHandler& overlay) {
  return Solid(kBlack)
      .Stretch()
      .BlocksTouches()
      .Into(overlay.imgBG)
      .MeantToOverlap("it darkens all but what the lesson points at")
      .With<HoleMask>([&overlay](HoleMask& hole) {
        hole.margin = kHoleMargin;
        hole.cornerRadius = kHoleRadius;
        // The mask is created with the node, so the handler gets its pointer here and can aim the
        // hole at set-up.
        overlay.unmask = &hole;
      })
      .Named("Darkness");
}

NodeSpec TapArea(TutorialHandler& overlay, NodeSpecs content = {}) {
  return Group(std::move(content)).Stretch().OnClick(overlay, &TutorialHandler::End).With<Button>([](Button& button) {
    // No shrinking when pressed: the spotlight holds the clone and the outline, which would shrink
    // with it and slip off the target.
    button.pressedScale = 1;
  });
}

/// Its fingertip is at the node's origin.
NodeSpec Hand() { return Group({Floating(Icon("icon_hand", kHandSide).At(anchor::kTop, {16, -14}), 16)}).Size(0); }

NodeSpec Speech(TutorialHandler& overlay) {
  const NodeSpec guide = Portrait(std::string("avatar_") + kStarterCardId, 210, palette::kGold);
  const NodeSpec bubble = SpeechBubble(Body().Width(kHintWidth).Into(overlay.txtContent));
  // The group has no size of its own, so its position is the middle of the hint. `PlaceHint`
  // therefore measures the first child, which has to remain the one that holds the portrait and
  // the bubble.
  return Group({PopsIn(Row({guide, bubble}).Gap(metrics::kGap), 0, 0.6f)}).Size(0);
}

}  // namespace

NodeSpec TutorialOverlayView(TutorialHandler& overlay) {
  // The negative inset lets the outline reach 10 units past the target on each side, as the hole
  // does.
  const NodeSpec outline = Group({SelectedMark()}).Stretch(-kHoleMargin).Into(overlay.goOutline);
  // The order matters: the spotlight lies above the full-screen area, so a press on the target
  // reaches the clone first, and the hint and the hand are not covered by either.
  return Group({
                   Darkness(overlay),
                   TapArea(overlay).Into(overlay.btnFullScreen).Named("Anywhere").Hidden(),
                   TapArea(overlay, {outline})
                       .With<CanvasGroup>()
                       .MeantToDim("the copy of the target stands over the target")
                       .Into(overlay.rectClickable)
                       .Named("Spotlight"),
                   Speech(overlay).Into(overlay.goTextContent).Named("Hint"),
                   Hand().Into(overlay.rectHand).Named("Hand"),
               })
      .Stretch()
      .Hidden();
}

}  // namespace qv
