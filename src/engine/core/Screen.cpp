/*
 * Works out the mapping between window pixels and canvas units from the stored window size, afresh
 * on each call, so a resize needs no other update.
 */
#include "engine/core/Screen.h"

namespace qv {
namespace {

glm::ivec2 windowSize = Screen::kDefaultWindowSize;

}  // namespace

// The lower bound keeps the divisions by width and by scale away from zero.
void Screen::SetWindowSize(glm::ivec2 pixels) { windowSize = glm::max(pixels, glm::ivec2(2)); }
glm::ivec2 Screen::WindowSize() { return windowSize; }

Vec2 Screen::Size() { return {kWidth, std::max(kMinHeight, kWidth * Vec2(windowSize).y / Vec2(windowSize).x)}; }
float Screen::PixelsPerUnit() { return Vec2(windowSize).y / Size().y; }

// A 1920 by 1080 window has 0.5625 pixels per unit: the canvas is 607.5 pixels wide, rounded to
// 608, and starts at 656.
Rect Screen::Viewport() {
  const Vec2 window(windowSize);
  const float width = std::round(kWidth * PixelsPerUnit());
  const float left = std::floor((window.x - width) / 2);
  return {{left, 0}, {left + width, window.y}};
}

Vec2 Screen::WindowToCanvas(Vec2 pixel) {
  const Rect viewport = Viewport();
  // Window y runs down and canvas y up, hence the subtraction from the top edge.
  return Vec2(pixel.x - viewport.min.x, viewport.max.y - pixel.y) / PixelsPerUnit();
}

Vec2 Screen::CanvasToWindow(Vec2 point) {
  const Rect viewport = Viewport();
  const Vec2 pixel = point * PixelsPerUnit();
  return {viewport.min.x + pixel.x, viewport.max.y - pixel.y};
}

}  // namespace qv
