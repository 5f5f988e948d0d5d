#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Puts its node away a while after each showing.
class AutoDisableObject : public Component {
 public:
  void OnEnable() override;
  Routine DisableObject();

  float timer = 1;
  /// Gives the node back to its pool instead of only deactivating it.
  bool isPool = false;
};

}  // namespace qv
