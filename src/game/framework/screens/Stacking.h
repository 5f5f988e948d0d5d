#pragma once

#include "engine/scene/Component.h"

namespace qv {

// How screens lie over each other. The screen manager reads these marks; the kit sets them.

/// On a popup's dim: its screen covers those shown before it, and a popup under it is not shown meanwhile.
class Covering : public Component {};

/// On a screen's way out, such as its close or back button: not shown while a popup lies over the screen, so that
/// the player sees one way out, the popup's.
class WayOut : public Component {
 public:
  /// What its own fading had when it was covered.
  float shownAlpha = 1;
};

}  // namespace qv
