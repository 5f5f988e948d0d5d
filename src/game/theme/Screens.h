#pragma once

#include "game/theme/Marks.h"

namespace qv {

// Each of these is a whole screen, which keeps touches from what lies under it. Add to it with `.Child(...)`.

/// A window that pops in over the dimmed screen, as tall as its body, which is `metrics::kPopupWidth` wide.
NodeSpec Popup(Wording title, NodeSpec body, Hue hue = Hue::Pink);
/// With a button on its corner: `CloseButton().OnClick(ui, &BaseUI::OnCloseClick)`.
NodeSpec Popup(Wording title, NodeSpec body, NodeSpec close, Hue hue = Hue::Pink);
/// A column that pops in on the darkened screen with no window: a reward, an unlock, a wait.
NodeSpec Showcase(NodeSpecs content);

enum class Scenery {
  /// Quiet, behind lists.
  Night,
  /// Beams of light.
  Stage,
  /// Rays from the middle, for a win or a prize.
  Burst,
};

/// A column from the top of the screen, `metrics::kPageWidth` wide.
NodeSpec Page(NodeSpecs content, Scenery scenery = Scenery::Night);
/// The same between the menu's top bar and tab bar.
NodeSpec MenuPage(NodeSpecs content, Scenery scenery = Scenery::Night);

/// A page's first row: its title at the left and `trailing` at the right.
NodeSpec Header(Wording title, NodeSpecs trailing = {});
/// After `BackButton().OnClick(...)`.
NodeSpec BackHeader(NodeSpec back, Wording title, NodeSpecs trailing = {});

// The parts, for a screen of another shape.

NodeSpec Dim(float alpha = 0.8f);
NodeSpec Backdrop(Scenery scenery);
/// A popup's window without the dim; `corner` lies on its top right.
NodeSpec PopupWindow(Wording title, NodeSpec body, NodeSpecs corner = {}, Hue hue = Hue::Pink);

}  // namespace qv
