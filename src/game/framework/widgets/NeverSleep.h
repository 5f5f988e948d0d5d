#pragma once

#include "engine/scene/Component.h"
#include "engine/window/Display.h"

namespace qv {

/// Keeps the screen awake, and the game at a steady pace of its own.
class NeverSleep : public Component {
 public:
  static constexpr int kFrameRate = 60;

  void Start() override { Display::wishes = {.keepsAwake = true, .fixedFrameRate = kFrameRate}; }
};

}  // namespace qv
