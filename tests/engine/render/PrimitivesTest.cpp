/*
 * Checks each triangle's winding and its first corner's normal against the direction away from the
 * origin, which is outwards for a solid around it.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

namespace qv::primitives {
namespace {

TEST(Primitives, EveryFaceAndNormalPointsOutwards) {
  const Vec2 diamond[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const Vec3 towardsViewer{0, 0, -1};
  const std::pair<const char*, Mesh> cases[] = {
      {"quad", Quad({2, 1}).Move(towardsViewer)},
      {"capped", CappedQuad({2, 1}, 0.2f).Move(towardsViewer)},
      {"disc", Disc(1).Move(towardsViewer)},
      {"polygon", Polygon(diamond).Move(towardsViewer)},
      {"box", Box({1, 2, 3})},
      {"sphere", Sphere(1)},
      {"mirrored", Sphere(1).Scale({-1, 2, 1})},
      {"capsule", Capsule(0.5f, 3)},
      {"cone", Cylinder(1, 0, 1)},
  };
  for (const auto& [name, mesh] : cases) {
    ASSERT_GT(mesh.TriangleCount(), 0) << name;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
      // A triangle without area fails as well, since its cross product is zero.
      ASSERT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0) << name;
      ASSERT_GT(glm::dot(mesh.vertices[mesh.indices[i]].normal, corner(0)), 0) << name;
    }
  }
}

}  // namespace
}  // namespace qv::primitives
