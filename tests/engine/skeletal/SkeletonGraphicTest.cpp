/*
 * Plays a two-bone skeleton written as JSON and checks bone positions, attachments and completion
 * calls, then tests skin repacking and the reader's errors apart from the engine. The fixture
 * reads the JSON anew for each test and records completed animations by name. Poses are computed
 * by advancing the graphic by hand, so no frames need to pass.
 */
#include "engine/skeletal/SkeletonGraphic.h"

#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonReader.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

// Index of the hand in the bones list below, where the arm is 0.
constexpr int kHand = 1;
constexpr float kTolerance = 0.01f;

// The hand's size tells which attachment is shown: 1 is the default, 2 the gloved one and 3 the
// gloved fist, which raise switches to at 0.5 seconds.
constexpr const char* kArm = R"({
  "size": [100, 100],
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "at": [10, 0], "picture": {"size": [1, 1]}}],
  "skins": {"gloved": {"hand": {"size": [2, 2]}, "hand/fist": {"size": [3, 3]}}, "bare": {}},
  "animations": [
    {"name": "raise", "seconds": 1, "keys": {"arm.turn": "0:0, 1:90 Linear", "hand.attachment": "0.5:fist"}},
    {"name": "reach", "seconds": 1, "keys": {"hand.x": "0:10, 1:30 Linear"}}
  ]})";

SkeletonData Read(std::string_view json) {
  // No texture is loaded, as these tests need just sizes and names.
  return ReadSkeleton(json, [](std::string_view) { return nullptr; });
}

class SkeletonGraphicTest : public EngineFixture {
 protected:
  SkeletonGraphicTest() {
    art.SetData(std::make_shared<SkeletonData>(Read(kArm)));
    art.onComplete.AddListener({&art, [this](const std::string& name) { completed.push_back(name); }});
  }

  void ExpectHandAt(Vec2 place) { EXPECT_LT(glm::distance(art.BonePosition(kHand), place), kTolerance); }
  float HandSize() const { return art.AttachmentIn(0)->size.x; }

  SkeletonGraphic& art = *Node::Create("Art")->Add<SkeletonGraphic>();
  std::vector<std::string> completed;
};

TEST_F(SkeletonGraphicTest, TracksCombineAndAnAnimationHoldsItsLastPoseAndCompletesOnce) {
  art.SetAnimation(0, "raise", false);
  art.SetAnimation(1, "reach", false);
  art.Advance(1.5f);
  art.Advance(1);
  // The arm has turned by 90 degrees and the hand has moved out to 30 along it, which points up.
  // The second advance must not report either animation again.
  ExpectHandAt({0, 30});
  EXPECT_EQ(completed, (std::vector<std::string>{"raise", "reach"}));
}

TEST_F(SkeletonGraphicTest, AQueuedLoopTakesOverFromTheSetupPose) {
  art.SetAnimation(0, "raise", false);
  art.AddAnimation(0, "reach", true);
  art.Advance(1.25f);
  // The raise ends at 1, which leaves 0.25 seconds of reach: 10 + 0.25 * 20 = 15. The arm's turn
  // is back at 0, so y is 0. After 2.5 seconds the loop stands at 0.5, hence 20.
  ExpectHandAt({15, 0});
  art.Advance(1.25f);
  ExpectHandAt({20, 0});
}

TEST_F(SkeletonGraphicTest, SlotsShowTheWornSkinsAttachmentOrElseTheDefaultOne) {
  EXPECT_TRUE(art.SetSkin("bare"));
  EXPECT_EQ(HandSize(), 1);
  EXPECT_TRUE(art.SetSkin("gloved"));
  // A failed change leaves the gloved skin on.
  EXPECT_FALSE(art.SetSkin("missing"));
  EXPECT_EQ(HandSize(), 2);
  art.SetAnimation(0, "raise", false);
  art.Advance(0.6f);
  EXPECT_EQ(HandSize(), 3);
}

TEST(SkeletonSkinTest, RepackingShrinksToFitAndKeepsEachPicturesPixels) {
  Texture halves(40, 40);
  const std::span<std::uint8_t> pixels = halves.EditPixels();
  // The first half of the bytes is the picture's upper half, which the parts below count as y from
  // 0.5 to 1.
  std::ranges::fill(pixels.first(pixels.size() / 2), 200);
  std::ranges::fill(pixels.last(pixels.size() / 2), 100);
  SkeletonSkin skin;
  skin.Set(0, "top", {.picture = &halves, .part = {{0, 0.5f}, {1, 1}}});
  skin.Set(0, "bottom", {.picture = &halves, .part = {{0, 0}, {1, 0.5f}}});
  // An attachment without a picture has to survive the repacking and stay without one.
  skin.Set(0, "blank", {});

  const SkeletonSkin repacked = skin.Repacked("repacked", 32, 2);
  const Texture& atlas = *repacked.atlas;
  EXPECT_LE(std::max(atlas.Width(), atlas.Height()), 32);
  EXPECT_FALSE(repacked.Find(0, "blank")->picture);
  for (const auto& [name, shade] : {std::pair{"top", 200}, {"bottom", 100}}) {
    const Attachment& moved = *repacked.Find(0, name);
    // The middle of a part is far from its edges, where scaling could mix in other pixels. The
    // index below is times 4 because a pixel takes four bytes.
    const glm::ivec2 middle(moved.picture.Uv(moved.part.Center()) * Vec2(atlas.Width(), atlas.Height()));
    EXPECT_EQ(atlas.Pixels()[(middle.y * atlas.Width() + middle.x) * 4], shade) << name;
  }
}

TEST(SkeletonReaderTest, NamesTheFieldOfAMistake) {
  // Each mistake is spliced into a skeleton whose single bone is a. So b.x names an unknown bone,
  // a.z an unknown property, and "1:1, 0:2" has times that run backwards.
  const std::pair<std::string, std::string> cases[] = {
      {R"("skins": {"s": {"a": {}}})", "skins.s.a"},
      {R"("animations": [{"name": "n", "with": ["n"]}])", "animations.n"},
      {R"("animations": [{"name": "n", "keys": {"b.x": "0:1"}}])", "animations.n.b.x"},
      {R"("animations": [{"name": "n", "keys": {"a.z": "0:1"}}])", "animations.n.a.z"},
      {R"("animations": [{"name": "n", "keys": {"a.x": "1:1, 0:2"}}])", "animations.n.a.x"},
      {R"("animations": [{"name": "n", "keys": {"a.x": ""}}])", "animations.n.a.x"},
      {R"("skin": {})", "skin"},
  };
  for (const auto& [mistake, field] : cases) {
    try {
      Read(R"({"size": [1, 1], "bones": [{"name": "a"}], )" + mistake + "}");
      // Reached only if the reader accepted the mistake.
      ADD_FAILURE() << mistake;
    } catch (const SkeletonError& error) {
      EXPECT_EQ(error.field, field);
    }
  }
}

}  // namespace
}  // namespace qv
