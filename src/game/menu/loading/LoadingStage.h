#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

/// What both loading screens show over their backdrop: the logo, three dancers, and the bar under its label.
NodeSpec LoadingStage(NodeSpec label, NodeSpec barFill);

}  // namespace qv
