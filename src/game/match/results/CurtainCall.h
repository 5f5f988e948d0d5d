#pragma once

#include "engine/scene/Component.h"

namespace qv {

class View3D;

/// The player's dancers, live, at the top of a result screen.
class CurtainCall : public Component {
 public:
  /// They cheer, or hang their heads.
  void Show(bool isCheering);

  void OnDisable() override;

  Ref<View3D> view;
  Ref<Node> goRays;

 private:
  Ref<Node> booth_;
};

}  // namespace qv
