#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace qv::bench {

inline void DrawFrame(Renderer& renderer) {
  renderer.BuildFrame();
  renderer.DrawOffscreen();
}

/// Draws the game as it stands until all its pictures have streamed in.
inline void ShowUntilLoaded(Renderer& renderer) {
  do {
    DrawFrame(renderer);
  } while (Sprite::IsWaitingForPages());
}

}  // namespace qv::bench
