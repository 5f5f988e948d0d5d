#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// A ring on one lane's hit line that asks for a finger.
class TapToStartGameplay : public Component {
 public:
  /// Its lane.
  int index = 0;
  Ref<Animator> animator;

  void Awake() override;
  void OnShowTapToStart(bool isShown) { SetActive(isShown); }
  void OnTapToStartDown(int lane);
  void OnTapToStartUp(int lane);
};

/// A hidden hint at that point of the floor.
Node* BuildTapToStartHint(Node& parent, int lane, Vec3 position);

}  // namespace qv
