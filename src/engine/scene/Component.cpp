/*
 * Passes activity on to the node, and stores the enabled flag before Lifecycle syncs it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"

namespace qv {

void Component::SetActive(bool active) { node_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  Lifecycle::SyncEnabled(*this);
}

}  // namespace qv
