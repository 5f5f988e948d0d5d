#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

/// Says that its node, and all under it, is meant to lie over texts or to cut them, and why: the dim behind a popup, a
/// badge on its card's corner. The check that every text is seen whole lets such a node be.
class MeantOverlap : public Component {
 public:
  std::string reason;
};

}  // namespace qv
