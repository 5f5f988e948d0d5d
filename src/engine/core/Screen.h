#pragma once

#include "engine/core/Math.h"

namespace qv {

/// How the canvas lies in the window. The canvas is 1080 units wide and at least 1920 tall, with its origin at the
/// bottom left: a taller window makes it taller, and a wider one letterboxes it. To the game, the canvas is the screen.
class Screen {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kMinHeight = 1920;
  static constexpr glm::ivec2 kDefaultWindowSize{540, 960};

  static void SetWindowSize(glm::ivec2 pixels);
  static glm::ivec2 WindowSize();

  /// In canvas units.
  static Vec2 Size();
  static float PixelsPerUnit();
  /// The whole pixels that the canvas covers, counted from the window's bottom left.
  static Rect Viewport();

  /// Window positions are in pixels from the top left, as the system reports them.
  static Vec2 WindowToCanvas(Vec2 pixel);
  static Vec2 CanvasToWindow(Vec2 point);
};

}  // namespace qv
