#pragma once

#include "engine/ui/NodeSpec.h"
#include "game/theme/Palette.h"

namespace qv {

// Effects take no room: they lie on their parent's middle, behind the siblings that follow them.

NodeSpec Glow(float side, Color color = palette::kGold);
/// Slowly turning rays around a glow.
NodeSpec Rays(float side, Color color = palette::kGold);
/// Twinkles for as long as it is shown.
NodeSpec Sparkles(Vec2 area, Color color = kWhite);
/// Stars fly out each time it is shown.
NodeSpec StarBurst(float radius = 360);
/// Falls from its parent's top edge over the whole screen for as long as it is shown.
NodeSpec Confetti();
/// Lays an effect of a whole screen right over the screen's dim or backdrop, behind everything that it shows, so that
/// it passes behind every text: `Popup(...).Child(Behind(Confetti()))`.
NodeSpec Behind(NodeSpec effect);

/// Draws an effect under the whole screen that holds it, wherever it stands there, so that it passes behind every
/// text and panel of that screen: the bursts of a match's banners, which fly out over its top bar.
NodeSpec Underneath(NodeSpec effect);

/// A prize floating before rays and sparkles. The rays take no room, and shine over the siblings before it.
NodeSpec Radiant(NodeSpec prize, float raysSide = 760, Color color = palette::kGold);

}  // namespace qv
