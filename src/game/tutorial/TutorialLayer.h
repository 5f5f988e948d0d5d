#pragma once

#include <vector>

#include "engine/ui/NodeSpec.h"
#include "game/tutorial/TutorialGroup.h"

namespace qv {

/// The game's groups, with their hints.
std::vector<TutorialGroup> OnboardingGroups();

/// A scene's tutorial managers, touch blocker and overlays. Build it under the scene's canvas; it lies above the
/// screens.
NodeSpec TutorialLayer(std::vector<TutorialGroup> groups = OnboardingGroups());

}  // namespace qv
