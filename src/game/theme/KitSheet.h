#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

/// A live sample of the kit on one screen. Its ribbon says what was last touched.
NodeSpec KitSheetView();

}  // namespace qv
