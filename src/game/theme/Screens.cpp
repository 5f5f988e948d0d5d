/*
 * Assembles whole screens from a touch-blocking layer at the back and a column or window over it.
 * Popups put the window over a dim that fades in, a showcase uses the same veil without the fade,
 * and pages lay their content over a scenery backdrop. Children are listed from back to front, so
 * the veil or backdrop has to come first in its group.
 */
#include "game/theme/Screens.h"

#include <array>

#include "engine/ui/Layout.h"
#include "engine/ui/OpaqueImage.h"
#include "game/framework/screens/Stacking.h"
#include "game/theme/Motions.h"
#include "game/theme/Panels.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kPageMargin;
using metrics::kPopupMargin;

constexpr Color kDimColor = Color::Hex(0x0a0520);
constexpr float kShowcaseDim = 0.92f;
/// The top leaves room for the ribbon, which lies across the window's edge.
constexpr Insets kWindowPadding{kPopupMargin, 124, kPopupMargin, 64};
constexpr float kBodyGap = 32;
constexpr Vec2 kRibbonOffset{0, 58};
constexpr Vec2 kCornerOffset{28, 36};
constexpr float kWindowStartScale = 0.8f;
constexpr float kHeaderHeight = 112;
// Indexed by `Scenery`, so the order must stay Night, Stage, Burst.
constexpr std::array kScenerySprites{"backdrop_night", "backdrop_stage", "backdrop_burst"};

NodeSpec Veil(float alpha) {
  return Solid(kDimColor.WithAlpha(alpha))
      .Stretch()
      .BlocksTouches()
      .With<Covering>()
      .MeantToDim("it dims what lies under a popup")
      .Named("Dim");
}

// Gives a popup's body the usual gap of 32 if it is a column with no gap in either direction.
// Rows, grids and columns with a gap of their own keep their settings. A column can't ask for no
// gap by setting zero, as that looks the same as unset.
void SpaceOutBareColumn(Node& body) {
  LayoutGroup* group = body.Get<LayoutGroup>();
  if (group && group->Settings().flow == Flow::Column && group->Settings().gap == Vec2(0)) {
    group->EditSettings().gap = Vec2(kBodyGap);
  }
}

NodeSpec PageWithin(Insets margins, NodeSpecs content, Scenery scenery) {
  // The backdrop fills the whole screen; the margins apply to the content alone.
  return Group({Backdrop(scenery), Column(std::move(content)).Gap(kGap).Stretch(margins).Named("Content")}).Stretch();
}

NodeSpec HeaderRow(NodeSpecs leading, const Wording& title, NodeSpecs trailing) {
  // The title grows, which pushes the trailing nodes to the right end and leaves the leading ones
  // their own width.
  return Row(std::move(leading))
      .Child(LeftAligned(Outlined(title.Sized(text_size::kTitle))).Grow())
      .Children(std::move(trailing))
      .Gap(kGap)
      .Height(kHeaderHeight)
      .FillWidth();
}

}  // namespace

NodeSpec Popup(Wording title, NodeSpec body, Hue hue) {
  return Group({Dim(), PopupWindow(std::move(title), std::move(body), {}, hue)}).Stretch();
}

NodeSpec Popup(Wording title, NodeSpec body, NodeSpec close, Hue hue) {
  return Group({Dim(), PopupWindow(std::move(title), std::move(body), {std::move(close)}, hue)}).Stretch();
}

NodeSpec Showcase(NodeSpecs content) {
  const NodeSpec column =
      Column(std::move(content)).Gap(metrics::kLargeGap).Width(metrics::kPageWidth).Named("Content");
  // Dark at once: it often takes over from a full page, and a fade would flash the screen under both.
  return Group({Veil(kShowcaseDim), PopsIn(column, 0, kWindowStartScale)}).Stretch();
}

NodeSpec Page(NodeSpecs content, Scenery scenery) { return PageWithin(kPageMargin, std::move(content), scenery); }

NodeSpec MenuPage(NodeSpecs content, Scenery scenery) {
  // Top and bottom margins follow the heights of the menu's bars, so content stays between them if
  // those metrics change.
  return PageWithin({kPageMargin, metrics::kTopBarHeight + metrics::kSmallGap, kPageMargin, metrics::kTabBarHeight},
                    std::move(content), scenery);
}

NodeSpec Header(Wording title, NodeSpecs trailing) { return HeaderRow({}, title, std::move(trailing)); }

NodeSpec BackHeader(NodeSpec back, Wording title, NodeSpecs trailing) {
  return HeaderRow({std::move(back)}, title, std::move(trailing));
}

NodeSpec Dim(float alpha) { return FadesIn(Veil(alpha)); }

NodeSpec Backdrop(Scenery scenery) {
  const char* sprite = kScenerySprites.at(static_cast<size_t>(scenery));
  return NodeSpec()
      .With<OpaqueImage>([sprite](Image& image) { image.SetSprite(sprite); })
      .Stretch()
      .BlocksTouches()
      .Named("Backdrop");
}

NodeSpec PopupWindow(Wording title, NodeSpec body, NodeSpecs corner, Hue hue) {
  // Each corner node gets the same anchor and offset, so several of them would lie on top of one
  // another.
  for (NodeSpec& button : corner) button.At(anchor::kTopRight, kCornerOffset);
  // The ribbon comes after the body and the corner nodes after the ribbon, so that each lies over
  // the ones before.
  const NodeSpec window =
      Column({body.Do(SpaceOutBareColumn).FillWidth(), Ribbon(std::move(title), hue).At(anchor::kTop, kRibbonOffset)})
          .Children(std::move(corner))
          .Background("panel_popup")
          .Padding(kWindowPadding)
          .Width(metrics::kPopupWidth + 2 * kPopupMargin)
          .Named("Window");
  return PopsIn(window, 0, kWindowStartScale);
}

}  // namespace qv
