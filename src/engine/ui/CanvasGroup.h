#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Fades, greys or deadens its node and everything under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool grey = false;
  /// Off, controls still catch touches but do not answer them.
  bool interactable = true;
  /// Off, touches pass through.
  bool blocksRaycasts = true;
};

}  // namespace qv
