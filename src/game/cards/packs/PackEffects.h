#pragma once

#include "engine/ui/NodeSpec.h"

// The lights of an opening. Like the kit's effects they take no room, and play each time they are shown.

namespace qv {

/// Swells and fades at once.
NodeSpec Flash(float side, Color color = kWhite);
/// A shaft of light with sparks, shooting up from its place.
NodeSpec LightFountain(Color color = kWhite);
/// The bright point that cuts a pack open.
NodeSpec CuttingLight();
/// Motes drawn in toward a closed pack.
NodeSpec GatheringLight();
/// The flash, stars and confetti of a pack bursting open.
NodeSpec PackBurst();

/// In the top right corner, away from the taps that open a pack.
NodeSpec SkipButton();

/// Gives all the particles of an effect that colour, from its next showing.
void TintEffect(Node& effect, Color color);

}  // namespace qv
