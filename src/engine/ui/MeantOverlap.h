#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

/// Says that its node, and all under it, is meant to lie over texts or to cut them, and why: the darkness around what a
/// lesson points at, a badge on its card's corner. The check that every text is seen whole lets such a node be.
class MeantOverlap : public Component {
 public:
  std::string reason;
  /// What lies under it is then not for reading, as under the dim behind a popup.
  bool setsAside = false;
};

}  // namespace qv
