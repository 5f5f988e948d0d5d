#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Roster.h"

namespace qv {

/// Looks along its node's +z. Screen points are canvas units; viewport points run from (0, 0) at the bottom left of the
/// camera's picture to (1, 1). The z of both is the distance in front of the camera.
class Camera : public Roster<Camera> {
 public:
  static constexpr std::uint32_t kAllLayers = ~0u;
  static constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height seen, in world units.
  float orthographicSize = 5;
  float nearPlane = 0.3f;
  float farPlane = 200;
  std::uint32_t layerMask = kAllLayers;
  /// Cameras are drawn from the lowest depth to the highest, each over the last.
  int depth = 0;
  /// The part of the canvas that it fills, in fractions.
  Rect viewport{{0, 0}, {1, 1}};
  /// Without one, what was drawn before shows through.
  std::optional<Color> clearColor;
  /// Smooths the edges in the areas in which it sees opaque meshes. Off where their edges are hidden, as that costs.
  bool smoothsEdges = true;
  /// Off to hide what it sees behind the meshes of the cameras before it, which must have the same view and projection.
  bool clearsDepth = true;
  /// Off for a camera that is only shown inside the interface or photographed.
  bool drawsToScreen = true;

  /// The enabled camera of lowest depth that draws to the screen; null without one.
  static Camera* Main();

  /// From the lowest depth to the highest.
  static std::vector<Camera*> OnScreen();

  Mat4 View() const;
  Mat4 Projection(float aspect) const;
  /// Its viewport in canvas units.
  Rect ScreenRect() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

 private:
  /// Half the width and height seen at that distance.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace qv
