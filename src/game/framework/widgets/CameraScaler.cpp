/*
 * Rescales the main camera when the window's width differs from the last one handled; without a
 * camera the width stays unrecorded, so later frames retry.
 */
#include "game/framework/widgets/CameraScaler.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace qv {

void CameraScaler::Update() {
  Camera* camera = Camera::Main();
  if (!camera || Screen::WindowSize().x == curWidth) return;
  curWidth = Screen::WindowSize().x;
  const float tallness = Screen::Size().y / Screen::kMinHeight;
  camera->orthographicSize = std::clamp(defaultOrthoSize * tallness, minOrthoSize, maxOrthoSize);
}

}  // namespace qv
