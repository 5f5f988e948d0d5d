/*
 * Checks which areas of a frame DrawnFrame reports as changed since the frame it remembers.
 * TwoQuads builds a frame with one quad in a camera's pass and one in the interface; a table of
 * cases then alters it in one way each and lists the areas expected. With nothing remembered, the
 * whole frame counts as changed. The last test covers handing frames over by exchange instead of
 * copying.
 */
#include "engine/render/DrawnFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/render/Texture.h"

namespace qv {
namespace {

constexpr glm::ivec2 kSize{540, 960};
const Rect kWhole{{0, 0}, kSize};
/// Where the quad lies, in pixels, and how far past it a change is drawn again.
const Rect kQuad{{100, 100}, {200, 150}};
const Rect kQuadReach{{99, 99}, {201, 151}};
const Rect kCameraArea{{0, 500}, {540, 960}};

void AddQuad(Frame& frame, const Rect& rect, const Texture& texture) {
  const std::size_t first = frame.geometry.vertices.size();
  for (const Vec2& corner : Corners(rect)) frame.geometry.vertices.push_back({.position = {corner, 0}});
  const auto firstIndex = static_cast<std::uint32_t>(frame.geometry.indices.size());
  AppendQuadIndices(frame.geometry.indices, first);
  // The batch holds the texture's address, not a copy.
  frame.interface.batches.push_back({.state = {.texture = &texture}, .firstIndex = firstIndex, .indexCount = 6});
}

/// An interface of one quad over a camera's picture of another, both in pixels.
Frame TwoQuads(const Texture& texture) {
  Frame frame;
  frame.Reset(kSize, kBlack);
  frame.interface.viewProjection = glm::ortho(0.0f, 540.0f, 0.0f, 960.0f);
  frame.interface.viewport = kWhole;
  AddQuad(frame, kQuad, texture);
  Pass camera{.viewport = kCameraArea};
  // AddQuad appends to the interface, so its batch is moved to the camera here, leaving the
  // interface empty for its own quad. Vertices 0 to 3 thus belong to the camera's quad and 4 to 7
  // to the interface's; the cases below rely on these numbers.
  camera.batches = std::exchange(frame.interface.batches, {});
  frame.cameras.push_back(camera);
  AddQuad(frame, kQuad, texture);
  return frame;
}

TEST(DrawnFrame, OnlyWhatWouldBeDrawnOtherwiseIsChanged) {
  struct Case {
    const char* change;
    std::function<void(Frame&, std::unique_ptr<Texture>&)> make;
    std::vector<Rect> changed;
  };
  const Texture other(1, 1);
  const auto quad = [](Frame& frame) -> Batch& { return frame.interface.batches.back(); };
  // A change in the interface is reported as the touched shape's bounds, widened to whole pixels
  // plus one: a corner at (300.5, 400.5) reaches to (302, 402). A change in a camera's pass gives
  // its whole viewport, even for a quad outside it. A different number of batches, background or
  // size gives everything.
  const Case cases[] = {
      {"none", [](Frame&, auto&) {}, {}},
      // The far corner's triangle only.
      {"a corner moved",
       [](Frame& frame, auto&) { frame.geometry.vertices[6].position = {300.5f, 400.5f, 0}; },
       {{{99, 99}, {302, 402}}}},
      {"a colour", [](Frame& frame, auto&) { frame.geometry.vertices[4].color[0] = 1; }, {kQuadReach}},
      {"another texture", [&](Frame& frame, auto&) { quad(frame).state.texture = &other; }, {kQuadReach}},
      {"a mask's texture", [&](Frame& frame, auto&) { quad(frame).state.clip.maskTexture = &other; }, {kQuadReach}},
      {"the camera's picture", [](Frame& frame, auto&) { frame.geometry.vertices[0].position.x = 50; }, {kCameraArea}},
      {"the texture edited", [](Frame&, auto& texture) { texture->EditPixels()[0] = 9; }, {kCameraArea, kQuadReach}},
      {"the texture freed", [](Frame&, auto& texture) { texture.reset(); }, {kCameraArea, kQuadReach}},
      {"a call more", [&](Frame& frame, auto&) { AddQuad(frame, kQuad, other); }, {kWhole}},
      {"the background", [](Frame& frame, auto&) { frame.background = kWhite; }, {kWhole}},
      {"the window's size", [](Frame& frame, auto&) { frame.size.x = 300; }, {{{0, 0}, {300, 960}}}},
  };
  for (const Case& test : cases) {
    // Owned by a pointer so that a case can free it while the frame still holds its address; that
    // must count as a change, too.
    auto texture = std::make_unique<Texture>(1, 1);
    Frame frame = TwoQuads(*texture);
    DrawnFrame drawn;
    EXPECT_EQ(drawn.ChangedAreas(frame), std::vector{kWhole}) << "before any was drawn";
    drawn.Remember(frame);
    test.make(frame, texture);
    const std::vector<Rect> changed = drawn.ChangedAreas(frame);
    EXPECT_EQ(changed, test.changed) << test.change << ": " << changed.size() << " areas, the first from "
                                     << (changed.empty() ? Vec2{} : changed[0].min).x;
    // Forgetting brings back the state before any frame was drawn, so all of the frame at its
    // present size is due.
    drawn.Forget();
    const std::vector<Rect> all{{{0, 0}, frame.size}};
    EXPECT_EQ(drawn.ChangedAreas(frame), all) << "after something else was drawn, " << test.change;
  }
}

TEST(DrawnFrame, TakingAFrameOverRemembersItAsACopyWould) {
  const auto texture = std::make_unique<Texture>(1, 1);
  const Frame shown = TwoQuads(*texture);
  Frame built = shown;
  DrawnFrame drawn;
  // TakeOver swaps: the argument receives the frame remembered until now, and must not be used
  // afterwards as if it still held what was passed in.
  drawn.TakeOver(built);
  EXPECT_EQ(built, Frame{}) << "the frame remembered before, none yet, is handed back";
  EXPECT_TRUE(drawn.ChangedAreas(shown).empty());
  Frame moved = shown;
  moved.geometry.vertices[4].color[0] = 1;
  drawn.TakeOver(moved);
  EXPECT_EQ(moved, shown) << "the frame taken over before is handed back";
  // The moved frame is the remembered one now, so the frame shown first differs from it.
  EXPECT_FALSE(drawn.ChangedAreas(shown).empty());
}

}  // namespace
}  // namespace qv
