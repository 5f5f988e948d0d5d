#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

/// A `SlotCardClaimedItem`, as large as its card; the lower count hangs under it.
NodeSpec ClaimedCardCell(float width);
/// A `CardItemClaimed`: a column of its picture or card, `side` tall, and its amount.
NodeSpec ClaimedItemCell(float side);

}  // namespace qv
