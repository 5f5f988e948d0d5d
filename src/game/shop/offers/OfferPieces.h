#pragma once

#include "game/theme/Kit.h"

// What the offers' popups are built from.

namespace qv {

class OfferPopup;
class PaidOfferPopup;

/// The colour of an offer, by its card's rarity or its index among the mega sales.
Hue OfferHue(int look);

/// A bright window with turning rays, which cuts off what reaches beyond it. `backdrop` is one of the banner sprites.
NodeSpec OfferStage(NodeSpec backdrop, float height, NodeSpecs content);
/// A line of outlined text along a stage's lower edge.
NodeSpec StageSlogan(Wording text);

/// The popup with its close button, and the time left under `content`.
NodeSpec OfferWindow(OfferPopup& ui, Wording title, Hue hue, NodeSpecs content, NodeSpec foot = {});
/// The same, ending in the button named "Buy".
NodeSpec PaidOfferWindow(PaidOfferPopup& ui, Wording title, Hue hue, NodeSpecs content);

}  // namespace qv
