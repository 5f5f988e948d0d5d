#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// One tab of the menu's bar.
class TabMenuItem : public Component {
 public:
  /// The child of a tab that an unlocked feature's icon flies to.
  static constexpr int kFlightTargetChild = 3;

  void OnSetupTabMenu(bool isSelected);
  void EnableLock(bool isLocked);

  Ref<Animator> animator;
  /// Optional.
  Ref<Node> goLock;
};

}  // namespace qv
