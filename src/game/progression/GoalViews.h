#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

struct GoalDisplay;

NodeSpec GoalBar(GoalDisplay& goal);
/// The end of a goal's row: `open` until it is reached, then `claim`, and last a tick.
NodeSpec GoalControls(GoalDisplay& goal, NodeSpec open, NodeSpec claim);

}  // namespace qv
