/*
 * Draws white shapes over a black backdrop into an offscreen context and samples single points of
 * a screenshot. Points are offsets from the middle of the canvas, with y upwards, and lie just
 * inside or outside an expected edge. A square of 400 thus reaches 200 to each side, and tests of
 * movement let time pass before they sample.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/View3D.h"
#include "support/InterfaceFixture.h"

namespace qv {
namespace {

constexpr Vec2 kMiddle{540, 960};

NodeSpec Square() { return Solid(kWhite).Size(400); }

NodeSpec Filled(FillMethod method, float amount, bool reversed = false) {
  return Square().With<Image>([=](Image& image) {
    image.fillMethod = method;
    image.fillReversed = reversed;
    image.SetFillAmount(amount);
  });
}

class Paint : public InterfaceFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running without a context.
    ASSERT_TRUE(context);
    Show(Solid(kBlack).Stretch());
  }

  bool IsLit(Vec2 offset) {
    // Reads one channel, which is enough for black, white and the greys between them.
    const glm::ivec2 at = Screen::CanvasToWindow(kMiddle + offset);
    return *renderer.Screenshot().At(at.x, at.y) > 127;
  }

  // Declared before the renderer, so it is created first and destroyed last.
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
  Renderer renderer;
};

TEST_F(Paint, FillsMasksAndLayersShowTheirPart) {
  const NodeSpec holed =
      Square().Child(Group().Size(100)).With<HoleMask>([](HoleMask& mask) { mask.target = mask.GetNode()->Child(0); });
  const struct {
    const char* name;
    NodeSpec view;
    // A quarter filled from the left covers -200 to -100, so -110 is lit and -90 dark. A radial
    // fill of 0.3 spans 108 degrees; clockwise from the top the two points lie at 45 and 135.
    // Nested alphas multiply: 0.6 * 0.6 = 0.36 of black leaves white at 163 of 255, while 0.6
    // alone leaves 102, below the threshold.
    Vec2 lit, dark;
  } cases[] = {
      {"from the left", Filled(FillMethod::Horizontal, 0.25f), {-110, 0}, {-90, 0}},
      {"from the top", Filled(FillMethod::Vertical, 0.25f, true), {0, 110}, {0, 90}},
      {"clockwise", Filled(FillMethod::Radial, 0.3f), {190, 190}, {100, -100}},
      {"rounded", Square().Clipped(150), {0, 190}, {190, 190}},
      {"a hole", holed, {60, 0}, {40, 0}},
      {"faded twice",
       Square().Child(
           Group({Solid(kBlack).Size(100).Alpha(0.6f), Solid(kBlack).Size(100).Nudge({150, 0})}).Alpha(0.6f)),
       {0, 0},
       {150, 0}},
      {"a layer leaves its mask",
       Group({Square().SortingOrder(1), Solid(kWhite).Size(800)}).Size(50).Clipped(),
       {190, 0},
       {210, 0}},
  };
  for (const auto& [name, view, lit, dark] : cases) {
    Node& node = Show(view);
    EXPECT_TRUE(IsLit(lit)) << name;
    EXPECT_FALSE(IsLit(dark)) << name;
    node.Destroy();
  }
}

TEST_F(Paint, ACameraShowsInsideItsView) {
  Camera& camera = *Node::Create("Camera")->Add<Camera>();
  // Keeps the camera's white off the screen itself, so that it can appear through the view alone.
  camera.drawsToScreen = false;
  camera.clearColor = kWhite;
  Show(Group().Size(400).With<View3D>([&](View3D& view) { view.camera = &camera; }));
  EXPECT_TRUE(IsLit({190, 190}));
  EXPECT_FALSE(IsLit({210, 190}));
}

TEST_F(Paint, ParticlesFlyToTheirAttractorAndReportOnce) {
  int finishes = 0;
  Node& target = Show(Group().Nudge({300, 500}));
  Show(Group().Nudge({-200, 0}).With<UIParticles>([&](UIParticles& particles) {
    particles.emitter.settings = {.duration = 0.1f, .bursts = {{0, 1}}, .size = 200};
    particles.attractor = &target;
    particles.onFinished.Bind(Unowned([&] { ++finishes; }));
  }));
  // The flight starts 500 to the left of the target and 500 below it, so light there means that
  // the particle has arrived.
  Pass(0.97);
  EXPECT_TRUE(IsLit({300, 500}));
  EXPECT_EQ(finishes, 0);
  Pass(0.5);
  EXPECT_EQ(finishes, 1);
}

TEST_F(Paint, APressedButtonSinksAndRisesAgain) {
  Show(Stack({Square()}).With<Button>());
  Press(kMiddle);
  Pass(0.2);
  EXPECT_FALSE(IsLit({195, 0}));
  // Dark at both edges means that the square shrank about its middle, to less than 195 / 200 of
  // its size, and did not just shift.
  EXPECT_FALSE(IsLit({-195, 0}));
  Lift(kMiddle);
  Pass(0.2);
  EXPECT_TRUE(IsLit({195, 0}));
}

}  // namespace
}  // namespace qv
