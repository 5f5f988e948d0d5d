#include "engine/render/SmoothedAreas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace qv {
namespace {

constexpr Vec2 kSize{540, 960};

/// A camera in pixels, with an opaque triangle that fills half of each of the rectangles, or a see-through one.
Pass CameraOf(Geometry& geometry, std::span<const Rect> triangles, bool isOpaque = true) {
  Pass pass{.viewProjection = glm::ortho(0.0f, kSize.x, 0.0f, kSize.y), .viewport = {{0, 0}, kSize}};
  for (const Rect& bounds : triangles) {
    const auto first = static_cast<std::uint32_t>(geometry.indices.size());
    for (const Vec2& corner : {bounds.min, Vec2{bounds.max.x, bounds.min.y}, bounds.max}) {
      geometry.indices.push_back(static_cast<std::uint32_t>(geometry.vertices.size()));
      geometry.vertices.push_back({.position = {corner, 0}});
    }
    pass.batches.push_back(
        {.state = {.blends = !isOpaque, .writesDepth = isOpaque}, .firstIndex = first, .indexCount = 3});
  }
  return pass;
}

float AreaOf(const std::vector<Rect>& areas) {
  float sum = 0;
  for (const Rect& area : areas) sum += area.Width() * area.Height();
  return sum;
}

bool IsCovered(const std::vector<Rect>& areas, Vec2 pixel) {
  return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(pixel); });
}

TEST(SmoothedAreas, CoverEachMeshAndLittleBesideIt) {
  // A mesh that lies across the picture, as an arm does across a dancer's rectangle: triangles in a diagonal chain,
  // each overlapping the next, whose bounding rectangle would be almost all of the picture.
  std::vector<Rect> triangles;
  for (float step = 0; step < 30; ++step) {
    const Vec2 corner{10 + step * 16, 10 + step * 30};
    triangles.push_back({corner, corner + Vec2{30, 35}});
  }
  Geometry geometry;
  const Pass camera = CameraOf(geometry, triangles);
  const SmoothedAreas smoothed = FindSmoothedAreas(geometry, {&camera, 1}, kSize);

  EXPECT_EQ(smoothed.passCount, 1u);
  for (const Rect& triangle : triangles) {
    // Its corners and a pixel past its edge, where the smoothing reaches.
    for (const Vec2& pixel : {triangle.min, triangle.max, triangle.min - 0.5f, triangle.max + 0.5f}) {
      EXPECT_TRUE(IsCovered(smoothed.areas, pixel)) << pixel.x << ", " << pixel.y;
    }
  }
  EXPECT_FALSE(IsCovered(smoothed.areas, {480, 40}));
  EXPECT_FALSE(IsCovered(smoothed.areas, {40, 880}));
  EXPECT_LT(AreaOf(smoothed.areas), 0.2f * kSize.x * kSize.y);
  for (std::size_t i = 0; i < smoothed.areas.size(); ++i) {
    EXPECT_EQ(smoothed.areas[i].Intersection({{0, 0}, kSize}), smoothed.areas[i]);
    for (std::size_t k = i + 1; k < smoothed.areas.size(); ++k) {
      EXPECT_FALSE(smoothed.areas[i].Overlaps(smoothed.areas[k])) << i << " and " << k;
    }
  }
}

TEST(SmoothedAreas, LeavePicturesAndCamerasThatDoNotSmoothAlone) {
  Geometry geometry;
  const Rect mesh[] = {{{10, 10}, {300, 300}}};
  const Pass pictures = CameraOf(geometry, mesh, false);
  Pass unsmoothed = CameraOf(geometry, mesh);
  unsmoothed.smoothsEdges = false;
  const Pass passes[] = {pictures, unsmoothed};
  const SmoothedAreas smoothed = FindSmoothedAreas(geometry, passes, kSize);
  EXPECT_TRUE(smoothed.areas.empty());
  EXPECT_EQ(smoothed.passCount, 0u);
}

}  // namespace
}  // namespace qv
