#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

/// White meshes centred on the origin. Flat ones lie in the xy plane and face -z, towards an unturned camera.
namespace qv::primitives {

Mesh Quad(Vec2 size);
/// A quad cut along x at `cap` from each end, for MeshRenderer::stretch.
Mesh CappedQuad(Vec2 size, float cap);
Mesh Disc(float radius, int segments = 24);
Mesh Ring(float innerRadius, float outerRadius, int segments = 32);
/// Any outline that can be seen whole from its centre (a star, a heart), given anticlockwise.
Mesh Polygon(std::span<const Vec2> outline);

Mesh Box(Vec3 size);
/// Turns a profile of (radius, height) points, listed from bottom to top, about the y axis.
/// A partial turn is centred on +z, which leaves the side towards -z open.
Mesh Lathe(std::span<const Vec2> profile, int segments = 12, float degrees = 360);
Mesh Sphere(float radius, int segments = 12, int rings = 8);
/// Along y; `height` includes the round ends.
Mesh Capsule(float radius, float height, int segments = 8, int capRings = 2);
/// Along y, with closed ends. A radius of 0 makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments = 12);
/// Lying in the xz plane.
Mesh Torus(float radius, float thickness, int segments = 16, int sides = 6);

}  // namespace qv::primitives
