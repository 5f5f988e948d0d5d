#include "engine/render/DrawnFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace qv {
namespace {

Frame OneQuad(const Texture& texture) {
  Frame frame;
  frame.Reset({540, 960}, kBlack);
  frame.geometry.vertices.resize(4);
  frame.geometry.vertices[2].position = {100, 100, 0};
  AppendQuadIndices(frame.geometry.indices, 0);
  frame.interface.batches.push_back({.state = {.texture = &texture}, .indexCount = 6});
  return frame;
}

TEST(DrawnFrame, OnlyTheSameCallsOnTheSamePicturesCountAsDrawn) {
  struct Case {
    const char* change;
    std::function<void(Frame&, std::unique_ptr<Texture>&)> make;
    bool isShown;
  };
  const Texture other(1, 1);
  const Case cases[] = {
      {"none", [](Frame&, auto&) {}, true},
      {"a corner moved", [](Frame& frame, auto&) { frame.geometry.vertices[2].position.x += 0.5f; }, false},
      {"a colour", [](Frame& frame, auto&) { frame.geometry.vertices[0].color[0] = 1; }, false},
      {"the background", [](Frame& frame, auto&) { frame.background = kWhite; }, false},
      {"the window's size", [](Frame& frame, auto&) { frame.size.x = 541; }, false},
      {"another texture", [&](Frame& frame, auto&) { frame.interface.batches[0].state.texture = &other; }, false},
      {"a mask's texture", [&](Frame& frame, auto&) { frame.interface.batches[0].state.clip.maskTexture = &other; },
       false},
      {"the texture edited", [](Frame&, auto& texture) { texture->EditPixels()[0] = 9; }, false},
      {"the texture freed", [](Frame&, auto& texture) { texture.reset(); }, false},
  };
  for (const Case& test : cases) {
    auto texture = std::make_unique<Texture>(1, 1);
    Frame frame = OneQuad(*texture);
    DrawnFrame drawn;
    EXPECT_FALSE(drawn.Shows(frame)) << "before any was drawn";
    drawn.Remember(frame);
    test.make(frame, texture);
    EXPECT_EQ(drawn.Shows(frame), test.isShown) << test.change;
    drawn.Forget();
    EXPECT_FALSE(drawn.Shows(frame)) << "after something else was drawn, with " << test.change;
  }
}

}  // namespace
}  // namespace qv
