/*
 * Draws small scenes on an offscreen context and compares pixels of the picture with expected
 * colours. Place puts a component into the scene, AddFlatCamera makes world units easy to convert
 * to canvas points, and ExpectColors takes a screenshot with an optional interface on top and
 * samples it. Many tests draw the same scene repeatedly, because the renderer keeps pictures,
 * depth and window contents between frames and must notice when they no longer hold. The window
 * size and the interface are global, so each is put back after use.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Particles.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/WorldList.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A point of the canvas, and the colour that it should show.
struct Sample {
  Vec2 point;
  Color color;
};

class Drawing : public EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(context);
    // Wider than the canvas, so that every test also sees the letterbox.
    Screen::SetWindowSize({400, 480});
  }
  void TearDown() override { Screen::SetWindowSize(Screen::kDefaultWindowSize); }

  template <class T, class... Args>
  static T* Place(Vec3 position, Args&&... args) {
    Node* node = Node::Create("Thing");
    // The node is placed first, so the component finds it in position when it is added.
    node->SetPosition(position);
    return node->Add<T>(std::forward<Args>(args)...);
  }

  /// One world unit is 100 canvas units, from the bottom left.
  static Camera* AddFlatCamera() {
    // The orthographic size is half the height: 19.2 units over 1920 canvas units make 100 each,
    // and the centre at (5.4, 9.6) puts the world's origin at the bottom left. The camera looks
    // along z from -10, so a greater z lies farther away.
    Camera* camera = Place<Camera>({5.4f, 9.6f, -10});
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    return camera;
  }

  /// A camera for layer 1, and over it one for layer 0.
  static std::pair<Camera*, Camera*> AddUnderAndOverCameras() {
    Camera* under = AddFlatCamera();
    under->layerMask = Camera::LayerBit(1);
    Camera* over = AddFlatCamera();
    // The greater depth is drawn later, over the other camera's picture.
    over->depth = 1;
    over->layerMask = Camera::LayerBit(0);
    return {under, over};
  }

  void ExpectColors(std::initializer_list<Sample> samples, const std::function<void(DrawList&)>& interface = {}) {
    // SetInterface hands back the one in use, which is restored once the picture is taken. An
    // empty function draws no interface at all.
    const auto usual = Renderer::SetInterface(interface);
    const Bitmap picture = renderer.Screenshot();
    Renderer::SetInterface(usual);
    for (const auto& [point, color] : samples) {
      const glm::ivec2 at = Screen::CanvasToWindow(point);
      const std::uint8_t* pixel = picture.At(at.x, at.y);
      const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
      // The tolerance is about 15 steps of 255 in a single channel.
      EXPECT_LT(glm::distance(seen, {color.r, color.g, color.b}), 0.06f)
          << "at " << point.x << ", " << point.y << ": " << seen.r << " " << seen.g << " " << seen.b;
    }
  }

  /// Of the picture's rows between the canvas points `from` and `to`, the share in which a pixel between them is
  /// neither dark nor bright in `channel`: one that a smooth edge crosses.
  static float SoftRowShare(const Bitmap& picture, Vec2 from, Vec2 to, int channel) {
    const glm::ivec2 low = Screen::CanvasToWindow(from);
    const glm::ivec2 high = Screen::CanvasToWindow(to);
    int rows = 0;
    int softRows = 0;

    // The canvas's y grows upwards and the picture's rows run downwards, so the two ends are put
    // in order first.
    for (int y = std::min(low.y, high.y); y <= std::max(low.y, high.y); ++y, ++rows) {
      for (int x = low.x; x <= high.x; ++x) {
        const int value = picture.At(x, y)[channel];
        if (value > 40 && value < 215) {
          ++softRows;
          // One soft pixel is enough; without the break a row could count several times.
          break;
        }
      }
    }
    return static_cast<float>(softRows) / static_cast<float>(std::max(rows, 1));
  }

  // Declared before the renderer, so that the context exists when the renderer is made and is
  // still there when it is destroyed.
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
  Renderer renderer;
};

TEST_F(Drawing, AGlowIsEvenAcrossTheSmoothedRows) {
  AddFlatCamera();
  Place<MeshRenderer>({2, 9, 0}, Share(primitives::Quad({2, 2})), Material::Unlit(kRed));
  Place<MeshRenderer>({5.4f, 9.6f, 1}, Share(primitives::Quad({11, 20})), Material::Additive(Color{0, 0, 0.5f, 1}));
  ExpectColors({{{200, 900}, kRed}});

  const Bitmap picture = renderer.Screenshot();
  // The red mesh covers x from 100 to 300, so the middle column sees only the glow, though some of
  // its rows are smoothed for the mesh. Each row must show the same half blue; a glow lost or
  // added twice in the smoothed rows would appear as a band.
  for (int y = 0; y < picture.height; ++y) EXPECT_NEAR(picture.At(picture.width / 2, y)[2], 128, 2) << "row " << y;
}

TEST_F(Drawing, AShadowJustOverASteepFloorShowsInTheSmoothedRows) {
  AddFlatCamera();
  // A pixel is 0.04 units high. Over it the tilted floor's depth changes by 0.04 × tan 80°, about
  // 0.23, while the shadow is nearer by only 0.01 / cos 80°, about 0.06. Within one pixel the
  // floor can thus be nearer than the shadow is at its centre.
  constexpr float kLift = 0.01f;
  // Tilted either way, since the depth of a sample off the pixel's centre is nearer on one side of it.
  for (const float tilt : {80.f, -80.f}) {
    MeshRenderer* floor =
        Place<MeshRenderer>({5.4f, 9.6f, 0}, Share(primitives::Quad({20, 20})), Material::Unlit(kRed));
    floor->GetNode()->SetLocalEuler({tilt, 0, 0});
    Node* shadow = floor->GetNode()->AddChild("shadow");
    shadow->SetLocalPosition({0, 0, -kLift});
    shadow->Add<MeshRenderer>(Share(primitives::Quad({20, 20})), Material::Transparent(Color{0, 0, 1, 0.5f}));
    // Half blue over red gives half of each; plain red would mean that the shadow lost the depth
    // test.
    ExpectColors({{{540, 960}, {0.5f, 0, 0.5f}}});
    floor->GetNode()->Destroy();
  }
}

TEST_F(Drawing, OnlyACoverOfTheWholeCanvasHidesWhatIsUnderIt) {
  AddFlatCamera();
  Place<MeshRenderer>({2, 9, 0}, Share(primitives::Quad({2, 2})), Material::Unlit(kRed));
  const auto coverUpTo = [](float right) {
    return [right](DrawList& list) {
      list.AddQuad({{0, 0}, {400, 400}}, {}, kGreen);
      // Cover draws nothing itself. It lets the renderer drop what lies under it, the quad added
      // just before included, so a full cover leaves black, while one that is a single unit too
      // narrow must hide nothing.
      list.Cover({{0, 0}, {right, Screen::Size().y}});
    };
  };
  ExpectColors({{{200, 900}, kRed}, {{200, 200}, kGreen}}, coverUpTo(Screen::Size().x - 1));
  ExpectColors({{{200, 900}, kBlack}, {{200, 200}, kBlack}}, coverUpTo(Screen::Size().x));
}

TEST_F(Drawing, AClearIsLeftOutOnlyUnderAPictureThatFillsTheCanvas) {
  // The buffers are kept from frame to frame, so a clear left out in error would show the frame before.
  AddFlatCamera();
  Material paint = Material::Unlit(kRed);
  paint.doubleSided = true;
  MeshRenderer* backdrop = Place<MeshRenderer>({5.4f, 9.6f, 0}, Share(primitives::Quad({11, 19.4f})), paint);
  ExpectColors({{{540, 960}, kRed}, {{10, 10}, kRed}, {{1070, 1910}, kRed}});
  // The quad was 11 wide and is now 9.9, spanning x from 45 to 1035. The points at 10 and 1070 are
  // bare and must be cleared, not keep the red of the picture before.
  backdrop->GetNode()->SetLocalScale({0.9f, 1, 1});
  ExpectColors({{{540, 960}, kRed}, {{10, 960}, kBlack}, {{1070, 960}, kBlack}});
}

TEST_F(Drawing, AStillBackdropIsKeptFromFrameToFrameAndFollowsEachChange) {
  // A camera of its own for the backdrop, under one that draws a smoothed mesh.
  Camera* under = AddUnderAndOverCameras().first;
  Place<MeshRenderer>({2, 9, 0}, Share(primitives::Quad({2, 2})), Material::Unlit(kRed));
  MeshRenderer* backdrop =
      Place<MeshRenderer>({5.4f, 9.6f, 1}, Share(primitives::Quad({11, 19.4f})), Material::Transparent(kGreen));
  backdrop->GetNode()->layer = 1;

  const auto expect = [&](Color color, const char* after) {
    SCOPED_TRACE(after);
    // Above the mesh, beside it, and the mesh itself.
    ExpectColors({{{540, 1800}, color}, {{800, 900}, color}, {{200, 900}, kRed}});
  };
  // Kept from the second frame, and copied from the third.
  for (const char* frame : {"the first frame", "the second", "the third"}) expect(kGreen, frame);
  // The backdrop's changes are drawn twice where a kept picture could go stale: the first frame
  // must drop the old picture, and the second may already use the new one.
  backdrop->materials.front().color = kBlue;
  expect(kBlue, "a new colour");
  expect(kBlue, "a new colour, kept");
  // Half of 11 units around 5.4 spans x from 265 to 815, so the points at 100 and 1000 fall on the
  // ground.
  backdrop->GetNode()->SetLocalScale({0.5f, 1, 1});
  ExpectColors({{{540, 1800}, kBlue}, {{100, 1800}, kBlack}, {{1000, 900}, kBlack}});
  ExpectColors({{{540, 1800}, kBlue}, {{100, 1800}, kBlack}, {{1000, 900}, kBlack}});
  // The ground under it, the first camera's clear colour, is none of its calls.
  under->clearColor = kRed;
  ExpectColors({{{540, 1800}, kBlue}, {{100, 1800}, kRed}, {{1000, 900}, kRed}});
  ExpectColors({{{540, 1800}, kBlue}, {{100, 1800}, kRed}, {{1000, 900}, kRed}});
  under->clearColor.reset();
  // The full cover hides both cameras for one frame, while the backdrop changes size unseen; the
  // next frame must not bring back the narrow picture.
  ExpectColors({{{540, 1800}, kBlack}}, [](DrawList& list) { list.Cover({{0, 0}, Screen::Size()}); });
  backdrop->GetNode()->SetLocalScale({1, 1, 1});
  expect(kBlue, "a frame without cameras between");
  backdrop->GetNode()->SetActive(false);
  expect(kBlack, "the backdrop gone");
}

TEST_F(Drawing, AKeptMeshHidesWhatIsBehindItAndBothKeepTheirSmoothEdges) {
  // The lower camera's mesh is kept with its depth; the upper one's moving meshes are tested against it.
  AddUnderAndOverCameras().second->clearsDepth = false;
  // Both a little turned, so that their edges step from row to row.
  constexpr Vec3 kTurn{0, 0, 10};
  MeshRenderer* still = Place<MeshRenderer>({3, 9, 0}, Share(primitives::Quad({4, 4})), Material::Unlit(kRed));
  still->GetNode()->layer = 1;
  still->GetNode()->SetLocalEuler(kTurn);
  // Partly behind it, and smoothed in an area of its own.
  Place<MeshRenderer>({6, 10, 1}, Share(primitives::Quad({4, 4})), Material::Unlit(kGreen))
      ->GetNode()
      ->SetLocalEuler(kTurn);
  // Away from that area, where the kept depth is copied.
  Place<MeshRenderer>({2.5f, 8, 2}, Share(primitives::Quad({1, 1})), Material::Transparent(kBlue));

  const auto expect = [&](const char* frame) {
    SCOPED_TRACE(frame);
    // The red spans about 100 to 500 and the green 400 to 800, so (450, 950) lies in both and
    // belongs to the nearer red. The blue at (250, 800) is wholly behind the red and must never
    // show.
    ExpectColors(
        {{{300, 900}, kRed}, {{450, 950}, kRed}, {{700, 1100}, kGreen}, {{250, 800}, kRed}, {{900, 400}, kBlack}});
    const Bitmap picture = renderer.Screenshot();
    // The left edge of the red, and the right edge of the green.
    EXPECT_GT(SoftRowShare(picture, {40, 750}, {180, 1050}, 0), 0.6f);
    EXPECT_GT(SoftRowShare(picture, {720, 950}, {880, 1250}, 1), 0.6f);
  };
  // Not kept, kept from the second frame, and copied from the third.
  for (const char* frame : {"the first frame", "the second", "the third"}) expect(frame);
  // A camera over all between, as a cutscene's is, leaves a farther depth in the buffers where the kept mesh lies.
  Camera* cover = AddFlatCamera();
  cover->depth = 2;
  cover->layerMask = Camera::LayerBit(2);
  cover->clearColor = kBlack;
  MeshRenderer* far = Place<MeshRenderer>({3.5f, 9, 3}, Share(primitives::Quad({3, 4})), Material::Unlit(kBlue));
  far->GetNode()->layer = 2;
  ExpectColors({{{300, 900}, kBlue}, {{450, 950}, kBlue}});
  cover->GetNode()->Destroy();
  expect("after a camera over all");
  // Moved up by half a unit, the red leaves (300, 720), which it covered before, and newly covers
  // (300, 1130). Both points would be wrong if the old picture were kept.
  still->GetNode()->SetLocalPosition({3, 9.5f, 0});
  for (const char* frame : {"moved", "moved, kept"}) {
    SCOPED_TRACE(frame);
    ExpectColors({{{300, 720}, kBlack}, {{300, 1130}, kRed}, {{450, 1130}, kRed}});
    EXPECT_GT(SoftRowShare(renderer.Screenshot(), {40, 800}, {180, 1100}, 0), 0.6f);
  }
}

TEST_F(Drawing, ATextureWithASourceIsReadAgainOnlyForItsPixels) {
  Bitmap bitmap(1, 1);
  bitmap.pixels = {0, 255, 0, 255};
  Texture texture(bitmap);
  int reads = 0;
  texture.SetSource([&] {
    ++reads;
    return bitmap;
  });
  const auto draw = [&](DrawList& list) { list.AddQuad({{0, 0}, {400, 400}}, &texture, kWhite); };
  for (int frame = 0; frame < 2; ++frame) ExpectColors({{{200, 200}, kGreen}}, draw);
  // Drawing twice must not call the source at all; the first request for the pixels calls it once.
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(texture.Pixels()[1], 255);
  EXPECT_EQ(reads, 1);
}

TEST_F(Drawing, TexturesAreUprightAndFollowTheirEdits) {
  Bitmap bitmap(1, 2);
  bitmap.pixels = {255, 0, 0, 255, 0, 0, 255, 128};
  Texture texture(bitmap);
  const auto draw = [&](DrawList& list) { list.AddQuad({{0, 0}, {400, 400}}, &texture, kWhite); };
  // The bitmap's first row is its top. Its second row is blue at alpha 128, which over black gives
  // half blue.
  ExpectColors({{{200, 380}, kRed}, {{200, 20}, {0, 0, 0.5f}}}, draw);
  // Byte 1 is the top texel's green, which turns its red to yellow; the texture has been drawn by
  // now, so the edit has to reach the drawn copy as well.
  texture.EditPixels()[1] = 255;
  ExpectColors({{{200, 380}, {1, 1, 0}}}, draw);
}

TEST_F(Drawing, ATextureShownShrunkIsSampledFromItsSmallerLevelsAndElseAtFullSize) {
  // Columns a texel wide, black and white: at full size they stay apart, and a third of it shows them mixed.
  constexpr int kSize = 48;
  Bitmap bitmap(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      std::uint8_t* texel = bitmap.At(x, y);
      texel[0] = texel[1] = texel[2] = x % 2 ? 255 : 0;
      texel[3] = 255;
    }
  }
  const Texture texture(bitmap);
  const float canvasPerPixel = Screen::Size().y / static_cast<float>(Screen::WindowSize().y);
  for (const float shrink : {1.f, 3.f}) {
    SCOPED_TRACE(shrink);
    // At shrink 1 the quad is 192 canvas units wide, 48 pixels for 48 texels. At shrink 3 it is 16
    // pixels wide, and each must mix three columns instead of picking one.
    const float side = kSize / shrink * canvasPerPixel;
    const auto usual =
        Renderer::SetInterface([&](DrawList& list) { list.AddQuad({{0, 0}, {side, side}}, &texture, kWhite); });
    const Bitmap picture = renderer.Screenshot();
    Renderer::SetInterface(usual);
    const glm::ivec2 corner = Screen::CanvasToWindow({0, side});
    int least = 255;
    int most = 0;
    // Two pixels are left out at either end, where the quad's edges could blend with the ground.
    for (int x = 2; x < static_cast<int>(kSize / shrink) - 2; ++x) {
      const int value = picture.At(corner.x + x, corner.y + 4)[0];
      least = std::min(least, value);
      most = std::max(most, value);
    }
    if (shrink == 1) {
      EXPECT_LT(least, 20);
      EXPECT_GT(most, 235);
    } else {
      EXPECT_GT(least, 80);
      EXPECT_LT(most, 175);
    }
  }
}

TEST_F(Drawing, TheWindowShowsEachChangeThoughOnlyWhatChangedIsDrawnAgain) {
  Bitmap bitmap(1, 1);
  bitmap.pixels = {0, 255, 0, 255};
  Texture texture(bitmap);
  // The interface reads this anew for each frame it draws, so a step moves the quad by assigning
  // to it.
  Rect place{{0, 0}, {400, 400}};
  // Stays put beside the other, and must survive its changes.
  const Rect still{{600, 1200}, {1000, 1600}};
  const auto usual = Renderer::SetInterface([&](DrawList& list) {
    list.AddQuad(still, {}, kBlue);
    list.AddQuad(place, &texture, kWhite);
  });
  // Its rows are smoothed, apart from what changes below.
  constexpr Color kGrey{0.3f, 0.3f, 0.3f, 1};
  AddFlatCamera()->clearColor = kGrey;
  Place<MeshRenderer>({1.5f, 18, 0}, Share(primitives::Quad({2, 2})), Material::Unlit(kRed));
  // Else the window spreads the warm-up over its first frames, each of which draws all.
  renderer.WarmUp();
  // The corner is captured by value, since the parameter is gone by the time the step runs; the
  // place must be a reference to take effect.
  const auto moveTo = [&](Vec2 corner) { return [&place, corner] { place = {corner, corner + 400.0f}; }; };
  constexpr Color kYellow{1, 1, 0, 1};
  struct Step {
    const char* change;
    std::function<void()> make;
    Color atFirstPlace;
    Color atSecondPlace;
  };
  // The steps build on each other: the texture stays yellow after its edit, and cameras added by a
  // step remain. The photograph and the screenshot draw other pictures in between, after which the
  // window must still come out right. The last camera covers the grey ground but not the
  // interface, which lies over all cameras.
  const Step steps[] = {
      {"none", [] {}, kGreen, kGrey},
      {"none again", [] {}, kGreen, kGrey},
      {"its texture edited", [&] { texture.EditPixels()[0] = 255; }, kYellow, kGrey},
      {"moved", moveTo({500, 500}), kGrey, kYellow},
      {"moved back", moveTo({0, 0}), kYellow, kGrey},
      {"a photograph between", [&] { renderer.Photograph(*AddFlatCamera(), 8, 8); }, kYellow, kGrey},
      {"a screenshot between",
       [&] { ExpectColors({}, [](DrawList& list) { list.AddQuad({{0, 0}, {1080, 1920}}, {}, kRed); }); }, kYellow,
       kGrey},
      {"a camera over all", [&] { AddFlatCamera()->clearColor = kRed; }, kYellow, kRed},
  };
  for (const Step& step : steps) {
    step.make();
    // The frame is built from the scene first, then drawn to the window, and only then read back.
    renderer.BuildFrame();
    renderer.DrawToWindow();
    const Bitmap shown = renderer.ShownPicture();
    for (const auto& [point, color] :
         {Sample{{200, 200}, step.atFirstPlace}, Sample{{700, 700}, step.atSecondPlace}, Sample{{800, 1400}, kBlue}}) {
      const glm::ivec2 at = Screen::CanvasToWindow(point);
      const std::uint8_t* pixel = shown.At(at.x, at.y);
      EXPECT_LT(glm::distance(Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f, {color.r, color.g, color.b}), 0.06f)
          << "at " << point.x << ", " << point.y << " after " << step.change;
    }
  }
  Renderer::SetInterface(usual);
}

TEST_F(Drawing, RegroupingSavesDrawCallsButKeepsWhatCoversWhat) {
  ExpectColors({{{10, 50}, kBlue}, {{50, 50}, {0.2f, 0.195f, 0.245f}}, {{850, 50}, {0.2f, 1, 0.245f}}},
               [](DrawList& list) {
                 // Five blue quads each carry a grey one, and the last pair an additive one,
                 // eleven quads in all. The pairs don't touch, so all blues can go first and all
                 // greys next, which gives three calls; a grey drawn before its own blue would
                 // vanish.
                 for (float x = 0; x < 1000; x += 200) {
                   list.AddQuad({{x, 0}, {x + 100, 100}}, {}, kBlue);
                   list.AddQuad({{x + 20, 20}, {x + 80, 80}}, {}, kRed, DrawMode::Grey);
                 }
                 list.AddQuad({{800, 0}, {900, 100}}, {}, kGreen, DrawMode::Additive);
               });
  EXPECT_EQ(Renderer::Stats().drawCalls, 3);
}

TEST_F(Drawing, ClipsAndMasksLimitWhatIsDrawn) {
  const Rect everywhere{{-3000, -3000}, {3000, 3000}};
  const auto draw = [&](DrawList& list) {
    // The second value is a soft border, here 200 high and none sideways. At y 700, 100 below the
    // clip's edge at 800, the red is therefore at half strength, while x 10 shows it in full.
    list.PushClip({{0, 0}, {1080, 800}}, {0, 200});
    // A radius of 100 on a square of 200 makes a circle, and the inversion cuts it out. The point
    // (410, 310) is about 127 from its centre, so it stays red although it lies within the square.
    list.PushMask({.rect = {{400, 300}, {600, 500}}, .cornerRadius = 100, .inverted = true});
    list.AddQuad(everywhere, {}, kRed);
    list.PopMask();
    list.PopClip();

    Bitmap topHalf(1, 2);
    topHalf.At(0, 0)[3] = 255;
    // Static because the list keeps only the address, which is still needed when the list is drawn
    // after this function returns.
    static const Texture shape(topHalf);
    // The quarter turn takes a local (x, y) to (500 - y, 1400 + x). The picture's opaque top half,
    // y from 0 to 400, thus lands on canvas x from 100 to 500. The point (150, 1400) is inside it,
    // (850, 1400) is in the clear half, and (150, 1520) has a local x of 120, beyond the mask's
    // 100.
    list.SetTransform(glm::rotate(glm::translate(Mat4{1}, {500, 1400, 0}), kPi / 2, {0, 0, 1}));
    list.PushMask({.rect = {{-100, -400}, {100, 400}}, .picture = &shape});
    list.AddQuad(everywhere, {}, kGreen);
    list.PopMask();
  };
  ExpectColors({{{10, 400}, kRed},
                {{-40, 400}, kBlack},
                {{100, 700}, {0.5f, 0, 0}},
                {{100, 820}, kBlack},
                {{500, 400}, kBlack},
                {{410, 310}, kRed},
                {{150, 1400}, kGreen},
                {{850, 1400}, kBlack},
                {{150, 1520}, kBlack}},
               draw);
}

TEST_F(Drawing, TextHasItsMarkupColourInsideItsOutline) {
  const TextLayout layout("<color=#00ff00>I", {.size = 600}, {1000, 1000});
  // The markup's green must win over the style's red inside the letter, while the outline keeps
  // its own blue; the last point lies beyond the outline's 70.
  ExpectColors({{{500, 500}, kGreen}, {{580, 500}, kBlue}, {{660, 500}, kBlack}}, [&](DrawList& list) {
    layout.Draw(list, {0, 0}, {.color = kRed, .outlineColor = kBlue, .outlineWidth = 70});
  });
}

TEST_F(Drawing, AThingIsDrawnWhereItsCameraSaysAndARayFindsIt) {
  Camera* camera = Place<Camera>({1, 6, -8});
  camera->GetNode()->SetLocalEuler({30, 10, 5});
  // Leaves the lowest quarter of the canvas, below y 480, without a picture, so (500, 400) is
  // black and not the camera's blue.
  camera->viewport = {{0, 0.25f}, {1, 1}};
  camera->clearColor = kBlue;
  const Vec3 place{3, 2, 1};
  Place<MeshRenderer>(place, Share(primitives::Sphere(0.2f)), Material::Unlit(kRed));

  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 point = camera->WorldToScreenPoint(place);
    ExpectColors({{point, kRed}, {Vec2{point} + 60.0f, kBlue}, {{500, 400}, kBlack}});
    // The projected point's z carries the depth, without which the way back to the world couldn't
    // be found.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), place), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(point);
    // Followed for the distance between its origin and the thing, the ray must arrive at the thing
    // itself.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-3f);
  }
}

TEST_F(Drawing, DepthHidesAndSortingOrderBeatsDistance) {
  AddFlatCamera()->layerMask = Camera::LayerBit(0);
  const auto sprite = [](Vec3 position, Color color) {
    auto* renderer = Place<SpriteRenderer>(position);
    renderer->color = color;
    return renderer;
  };
  // Each place tests one rule. At (1, 1) the box hides a farther sprite despite its higher order;
  // at (3, 1) equal orders leave the nearer sprite on top; at (5, 1) the higher order beats the
  // nearer sprite; at (5, 3) a sprite that ignores depth shows through a box. The layer outside
  // the mask and the destroyed node leave black.
  Place<MeshRenderer>({1, 1, 0}, Share(primitives::Box(Vec3{1})), Material::Unlit(kRed));
  sprite({1, 1, 2}, kGreen)->sortingOrder = 5;
  sprite({3, 1, 0}, kRed);
  sprite({3, 1, 2}, kGreen);
  sprite({5, 1, 2}, kGreen)->sortingOrder = 1;
  sprite({5, 1, 0}, kRed);
  Place<MeshRenderer>({5, 3, 0}, Share(primitives::Box(Vec3{1})), Material::Unlit(kRed));
  SpriteRenderer* glow = sprite({5, 3, 2}, kGreen);
  glow->ignoresDepth = true;
  glow->sortingOrder = 9;
  sprite({7, 1, 0}, kRed)->GetNode()->layer = 3;
  sprite({9, 1, 0}, kRed)->GetNode()->Destroy();
  sprite({1, 3, 0}, kBlue)->GetNode()->Clone()->SetPosition({3, 3, 0});
  ExpectColors({{{100, 100}, kRed},
                {{300, 100}, kRed},
                {{500, 100}, kGreen},
                {{700, 100}, kBlack},
                {{900, 100}, kBlack},
                {{300, 300}, kBlue},
                {{500, 300}, kGreen}});
  // Ten things remain for the camera and must be grouped into three calls without upsetting those
  // results.
  EXPECT_EQ(Renderer::Stats().drawCalls, 3);
}

TEST_F(Drawing, AnOpaqueMeshThatIgnoresDepthIsDrawnInItsPlaceByOrder) {
  // As a floor is: what is ordered over it shows though it stands behind, and what is ordered under it is covered.
  AddFlatCamera();
  MeshRenderer* floor = Place<MeshRenderer>({3, 3, 0}, Share(primitives::Quad({4, 4})), Material::Unlit(kRed));
  floor->ignoresDepth = true;
  floor->sortingOrder = 1;
  const auto sprite = [](Vec3 position, Color color, int order) {
    auto* renderer = Place<SpriteRenderer>(position);
    renderer->color = color;
    renderer->sortingOrder = order;
  };
  // Depth alone would turn both results round: the green stands behind the floor at z 1, and the
  // blue before it at z -1.
  sprite({2, 3, 1}, kGreen, 2);
  sprite({4, 3, -1}, kBlue, 0);
  ExpectColors({{{200, 300}, kGreen}, {{400, 300}, kRed}, {{300, 450}, kRed}});
}

TEST_F(Drawing, AQuadWithoutAPictureShadesBetweenItsCorners) {
  class Ramp : public WorldRenderer {
    void Draw(WorldList& list) const override {
      list.BeginQuads(nullptr, false, Vec3{0});
      list.AddQuad({.origin = Vec3{0},
                    .right = {1, 0, 0},
                    .up = {0, 1, 0},
                    .corners = Corners({{1, 1}, {5, 3}}),
                    .color = kGreen,
                    .fades = {0, 1, 1, 0}});
    }
  };
  AddFlatCamera();
  Place<Ramp>(Vec3{0});
  ExpectColors({{{150, 200}, {0, 0.125f, 0, 1}}, {{300, 200}, {0, 0.5f, 0, 1}}, {{450, 200}, {0, 0.875f, 0, 1}}});
}

TEST_F(Drawing, AJointedMeshFollowsItsPoseInsideItsOutlineEvenWhenMirrored) {
  AddFlatCamera();
  Material material = Material::Toon(kWhite, 0.5f);
  material.palette = {kRed, kGreen};
  material.outlineColor = kBlue;
  const Mesh ball = primitives::Sphere(1, 24, 12);
  auto* figure = Place<MeshRenderer>({5, 5, 0}, Share(Mesh(ball).Append(Mesh(ball).Bind(1).UseSwatch(1))), material);
  // Joint 0 stays in place and joint 1 is shifted by (3, 6), which takes the second ball from
  // (500, 500) to (800, 1100). Its swatch picks the palette's second colour.
  figure->pose = std::make_shared<std::vector<Mat4>>(std::vector{Mat4{1}, glm::translate(Mat4{1}, {3, 6, 0})});
  ExpectColors({{{500, 500}, kRed}, {{560, 440}, {0.8f, 0, 0}}, {{625, 500}, kBlue}, {{800, 1100}, kGreen}});
  // Mirroring puts the second ball at 5 - 3 = 2 and reverses the winding of its faces, so front
  // and back must be told apart the other way round for body and outline to stay right.
  figure->GetNode()->SetLocalScale({-1, 1, 1});
  ExpectColors({{{200, 1100}, kGreen}, {{200, 1225}, kBlue}});
}

TEST_F(Drawing, ASlicedMeshKeepsItsCaps) {
  AddFlatCamera();
  Bitmap stripes(4, 1);
  stripes.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 255, 0, 0, 255};
  const Texture texture(stripes);
  auto* bar = Place<MeshRenderer>({5, 5, 0}, Share(primitives::CappedQuad({2, 1}, 0.75f)), Material::Unlit(kWhite));
  bar->textureOverride = &texture;
  // The bar is stretched fourfold, from 100 to 900, but its caps keep their width. The red quarter
  // at either end of the texture lies within a cap and stays 0.5 units wide, up to 150, so 190 is
  // green; plain stretching would carry the red to 300.
  bar->SetSlicedSize({4, 1, 1});
  ExpectColors({{{90, 500}, kBlack}, {{110, 500}, kRed}, {{190, 500}, kGreen}, {{890, 500}, kRed}});
}

TEST_F(Drawing, ParticlesInWorldSpaceStayBehindTheirNode) {
  AddFlatCamera();
  for (const bool worldSpace : {false, true}) {
    const float x = worldSpace ? 2 : 6;
    auto* effect = Place<Particles>({x, 2, 0}, ParticleSettings{.bursts = {{0, 1}}, .speed = 0, .colors = {kGreen}});
    effect->worldSpace = worldSpace;
    // The particles have to be born before the nodes move. Afterwards the one in world space stays
    // at y 200, while the other goes along to 800.
    Frames();
    effect->GetNode()->SetPosition({x, 8, 0});
  }
  Frames();
  ExpectColors({{{200, 200}, kGreen}, {{200, 800}, kBlack}, {{600, 200}, kBlack}, {{600, 800}, kGreen}});
}

TEST_F(Drawing, ACameraShowsInTheInterfaceAndInAPhotographOnATransparentGround) {
  Camera* camera = Place<Camera>({0, 0, -2});
  camera->drawsToScreen = false;
  Place<MeshRenderer>({0, 0.5f, 0}, Share(primitives::Disc(0.3f)), Material::Unlit(kGreen));
  // The camera appears only where the interface places it, so the rest of the canvas stays black.
  // Its ground is transparent, which lets the red quad show below the disc.
  ExpectColors({{{200, 290}, kGreen}, {{200, 110}, kRed}, {{540, 1380}, kBlack}}, [&](DrawList& list) {
    list.AddQuad({{0, 0}, {400, 400}}, {}, kRed);
    list.AddCamera({{0, 0}, {400, 400}}, *camera);
  });

  const Bitmap photo = renderer.Photograph(*camera, 40, 40);
  // The photograph's rows run from the top, so the disc, above the camera's centre, is opaque at
  // row 11 and leaves row 29 clear.
  EXPECT_EQ(photo.At(20, 11)[3], 255);
  EXPECT_EQ(photo.At(20, 29)[3], 0);
  int edgePixels = 0;
  for (std::size_t i = 0; i < photo.pixels.size(); i += Bitmap::kChannels) {
    if (photo.pixels[i + 3] == 0 || photo.pixels[i + 3] == 255) continue;
    ++edgePixels;
    // A partly covered pixel keeps the full green and lets alpha alone say how much is covered;
    // green mixed with the empty ground would darken the rim wherever the photograph is shown.
    EXPECT_GE(photo.pixels[i + 1], 250) << "a dark fringe";
  }
  // Makes sure that the loop met smooth edge pixels at all.
  EXPECT_GT(edgePixels, 10);
}

}  // namespace
}  // namespace qv
