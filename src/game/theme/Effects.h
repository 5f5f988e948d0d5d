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

/// A prize floating before rays and sparkles. The rays take no room, and shine over the siblings before it.
NodeSpec Radiant(NodeSpec prize, float raysSide = 760, Color color = palette::kGold);

}  // namespace qv
