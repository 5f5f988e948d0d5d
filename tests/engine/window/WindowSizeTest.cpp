#include "engine/window/WindowSize.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(WindowSizeTest, TheSoftwareRendererStartsWorkersForTheWindowsPixelsWithinTheMachinesCores) {
  struct Case {
    glm::ivec2 pixels;
    unsigned cores;
    int workers;
  };
  const Case cases[] = {
      {{540, 960}, 15, 8},                         // the usual window: enough, and no more
      {{1080, 1920}, 15, 15},                      // a large one takes every core
      {{540, 960}, 6, 6},                          // a small machine gives what it has
      {{120, 120}, 15, 4},                         // a tiny window still shares its frames out
      {{120, 120}, 2, 2},     {{540, 960}, 0, 1},  // a machine that tells nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenderWorkersFor(c.pixels, c.cores), c.workers) << c.pixels.x << "x" << c.pixels.y << ", " << c.cores;
  }
}

}  // namespace
}  // namespace qv
