#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

// Motions run on real time, so they also play while a match is paused, and start again each time the node is shown.
// They may be combined. A node whose scale or angle the screen sets needs its motion on a parent.

NodeSpec PopsIn(NodeSpec spec, float delay = 0, float fromScale = 0);
NodeSpec FadesIn(NodeSpec spec, float delay = 0);
/// Arrives from that far away.
NodeSpec SlidesIn(NodeSpec spec, Vec2 from, float delay = 0);

NodeSpec Pulsing(NodeSpec spec, float amount = 0.05f);
NodeSpec Floating(NodeSpec spec, float height = 12);
/// Clockwise.
NodeSpec Spinning(NodeSpec spec, float degreesPerSecond);
/// Shakes now and then, like a gift that wants opening.
NodeSpec Wiggling(NodeSpec spec, float degrees = 9);

}  // namespace qv
