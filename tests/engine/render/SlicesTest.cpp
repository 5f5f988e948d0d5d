/*
 * Cuts a bordered sprite into patches for four rectangles and checks the first corner's size, its
 * share of the picture and the total area covered.
 */
#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/render/Geometry.h"

namespace qv {
namespace {

TEST(Slices, CornersKeepTheirShapeAndThePatchesFillTheRectangle) {
  const Sprite sprite{.size = {80, 80}, .borders = {.left = 10, .top = 30, .right = 20, .bottom = 20}};
  struct Case {
    Vec2 size;
    float borderScale;
    Vec2 bottomLeft;
  };
  // Borders too large for one side shrink on both axes: at height 25 the 20 and 30 must halve, so
  // the left 10 becomes 5 as well.
  const Case cases[] = {
      {{400, 200}, 1, {10, 20}},
      {{400, 200}, 2, {20, 40}},
      {{400, 25}, 1, {5, 10}},
      {{15, 200}, 1, {5, 10}},
  };
  for (const auto& [size, borderScale, bottomLeft] : cases) {
    const Slices slices({{0, 0}, size}, sprite, borderScale);
    EXPECT_EQ(slices.begin()->rect.max, bottomLeft);
    EXPECT_EQ(slices.begin()->part.max, Vec2(0.125f, 0.25f));
    float area = 0;
    for (const Patch& patch : slices) area += std::abs(patch.rect.Width() * patch.rect.Height());
    EXPECT_FLOAT_EQ(area, size.x * size.y);
  }
}

}  // namespace
}  // namespace qv
