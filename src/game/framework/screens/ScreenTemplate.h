#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {

/// Registers a screen's template: its component, and its view built onto the same node.
template <class Screen>
void RegisterScreen(UIIndex uiIndex, NodeSpec (*view)(Screen&)) {
  Templates::Register(ScreenPath(uiIndex), [uiIndex, view](Node& root) {
    Screen& screen = *root.Add<Screen>();
    screen.uiIndex = uiIndex;
    view(screen).Named(root.name).BuildOnto(root);
  });
}

}  // namespace qv
