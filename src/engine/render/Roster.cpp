/*
 * Judges a component by its own state, then its node's and its scene's; without a scene it is off
 * stage.
 */
#include "engine/render/Roster.h"

#include "engine/scene/Scenes.h"

namespace qv {

bool IsOnStage(const Component& component) {
  if (!component.IsActiveAndEnabled() || component.GetNode()->IsDestroyed()) return false;
  const Scene* scene = component.GetNode()->GetScene();
  return scene && !scene->IsBeingReplaced();
}

}  // namespace qv
