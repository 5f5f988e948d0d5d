#pragma once

#include "engine/scene/Scenes.h"

namespace qv {

/// Makes a waking component the one of its kind and keeps it across scene loads. A second one destroys its own node.
template <class T>
bool BecomeSole(T* component, Ref<T>& instance) {
  if (instance) {
    component->GetNode()->Destroy();
    return false;
  }
  instance = component;
  Scenes::KeepAcrossLoads(component->GetNode());
  return true;
}

}  // namespace qv
