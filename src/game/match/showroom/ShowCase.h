#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Shows its node's children one after another, counted from the start of the game, and then none.
class ShowCase : public Component {
 public:
  /// Children a second.
  float speed = 1;
  int childc = 0;

  void Start() override;
  void Update() override;
};

}  // namespace qv
