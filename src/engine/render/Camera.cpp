/*
 * Converts points between the world, a camera's viewport and the canvas, and builds the matrices
 * to draw with. Screen conversions pass through viewport fractions, and these rest on
 * `HalfExtent`, so both directions agree while the node, lens and viewport stay the same. The
 * picture's shape there comes from `ScreenRect`, whereas `Projection` takes its aspect from the
 * caller.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace qv {

Camera* Camera::Main() {
  const std::vector<Camera*> cameras = OnScreen();
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::OnScreen() {
  std::vector<Camera*> cameras;
  for (Camera* camera : OnStage()) {
    if (!camera->drawsToScreen) continue;
    // `upper_bound` puts a camera after those of equal depth, so ties keep the order of `OnStage`.
    cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
  }
  return cameras;
}

Mat4 Camera::View() const {
  // Only rotation and position are undone, not the node's scale. An unturned camera at z = -10
  // sees the world's origin at z = 10.
  return glm::translate(glm::mat4_cast(glm::inverse(GetNode()->Rotation())), -GetNode()->Position());
}

Mat4 Camera::Projection(float aspect) const {
  if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
  const float halfWidth = orthographicSize * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Rect Camera::ScreenRect() const { return {viewport.min * Screen::Size(), viewport.max * Screen::Size()}; }

Vec2 Camera::HalfExtent(float distance) const {
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
  const Rect area = ScreenRect();
  return {halfHeight * area.Width() / area.Height(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = View() * Vec4{world, 1};
  const Vec2 half = HalfExtent(seen.z);
  // A perspective camera has no extent at distance 0, so a point level with it lands in the middle
  // instead of dividing by zero.
  return {half.y != 0 ? Vec2{seen} / half / 2.0f + 0.5f : Vec2{0.5f}, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 seen{(Vec2{point} * 2.0f - 1.0f) * HalfExtent(point.z), point.z};
  return GetNode()->Position() + GetNode()->Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 point = WorldToViewportPoint(world);
  const Rect area = ScreenRect();
  return {area.min + Vec2{point} * area.Size(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Rect area = ScreenRect();
  return ViewportToWorldPoint({(Vec2{point} - area.min) / area.Size(), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Two depths under one point give the direction for either projection, so the two planes must
  // lie apart.
  const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
  return {origin, glm::normalize(ScreenToWorldPoint({point, farPlane}) - origin)};
}

}  // namespace qv
