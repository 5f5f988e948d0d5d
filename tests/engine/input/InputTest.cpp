/*
 * Pushes raw events into Input and checks the touches, keys and keystrokes that each following
 * frame shows. Events wait in a queue until Input::BeginFrame takes them up, and a press and
 * release of the same pointer or key are spread over successive frames so that game code sees
 * both. Input is static, so the fixture resets it before and after each test.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using Type = InputEvent::Type;

InputEvent Pointer(Type type, float x, std::int64_t pointer = InputEvent::kMouse) {
  return {.type = type, .pointer = pointer, .position = {x, 0}};
}

/// The next frame's touches, as "<finger><phase letter>@<x> ".
std::string NextTouches() {
  // Each call uses up one frame, so the order of calls in a test is the order of frames.
  Input::BeginFrame();
  std::string text;
  for (const Touch& touch : Input::Touches()) {
    // The phase's number picks the letter, so the string has to keep the enum's order: begun,
    // moved, stationary, ended, cancelled.
    text += std::to_string(touch.fingerId) + "BMSEC"[static_cast<int>(touch.phase)];
    text += "@" + std::to_string(static_cast<int>(touch.position.x)) + " ";
  }
  return text;
}

class InputTest : public testing::Test {
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, NoPressIsLostInsideOneFrame) {
  const struct {
    const char* name;
    std::vector<InputEvent> events;
    std::vector<std::string> frames;
  } cases[] = {
      {"hover", {Pointer(Type::PointerMove, 1), Pointer(Type::PointerUp, 1)}, {""}},
      {"click", {Pointer(Type::PointerDown, 1), Pointer(Type::PointerUp, 1)}, {"1B@1 ", "1E@1 ", ""}},
      {"drag", {Pointer(Type::PointerDown, 1), Pointer(Type::PointerMove, 9)}, {"1B@1 ", "1M@9 ", "1S@9 "}},
      {"double click",
       {Pointer(Type::PointerDown, 1), Pointer(Type::PointerUp, 1), Pointer(Type::PointerDown, 2),
        Pointer(Type::PointerUp, 2)},
       {"1B@1 ", "1E@1 2B@2 ", "2E@2 ", ""}},
      {"a second finger is not held up by the first",
       {Pointer(Type::PointerDown, 1, 0), Pointer(Type::PointerUp, 1, 0), Pointer(Type::PointerDown, 2, 1)},
       {"1B@1 2B@2 ", "1E@1 2S@2 "}},
  };
  for (const auto& row : cases) {
    Input::Reset();
    // The whole row is queued before the first frame, as after a slow one. In the double click the
    // release waits for frame two, where the second press joins it under a new finger id; its own
    // release waits for frame three.
    for (const InputEvent& event : row.events) Input::Push(event);
    for (const std::string& frame : row.frames) EXPECT_EQ(NextTouches(), frame) << row.name;
  }
}

TEST_F(InputTest, EachChangeKeepsTheMomentItHappened) {
  constexpr double kFrameStart = 10;
  Input::Push({.type = Type::PointerDown, .pointer = 0, .time = 9.991});
  // An event without a time takes the start of the frame that picks it up.
  Input::Push({.type = Type::PointerDown, .pointer = 1});
  Input::Push({.type = Type::KeyDown, .key = Key::Z, .time = 9.995});
  // From a clock that runs apart: no later than the frame that takes it up.
  Input::Push({.type = Type::KeyDown, .key = Key::X, .time = 10.2});
  Input::BeginFrame(kFrameStart);
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_DOUBLE_EQ(Input::Touches()[0].time, 9.991);
  EXPECT_DOUBLE_EQ(Input::Touches()[1].time, kFrameStart);
  EXPECT_DOUBLE_EQ(Input::KeyDownTime(Key::Z), 9.995);
  EXPECT_DOUBLE_EQ(Input::KeyDownTime(Key::X), kFrameStart);

  Input::Push({.type = Type::PointerUp, .pointer = 0, .time = 10.004});
  Input::Push({.type = Type::KeyUp, .key = Key::Z, .time = 10.006});
  Input::BeginFrame(10.016);
  EXPECT_DOUBLE_EQ(Input::Touches()[0].time, 10.004);
  EXPECT_DOUBLE_EQ(Input::KeyUpTime(Key::Z), 10.006);
  // The release leaves the time of the press readable.
  EXPECT_DOUBLE_EQ(Input::KeyDownTime(Key::Z), 9.995);

  // Losing the focus lets go at the start of the frame that hears of it.
  Input::CancelAll();
  Input::BeginFrame(10.033);
  // Finger 0 has already ended, so the first touch is now finger 1, cancelled at the frame's
  // start.
  EXPECT_DOUBLE_EQ(Input::Touches()[0].time, 10.033);
  EXPECT_DOUBLE_EQ(Input::KeyUpTime(Key::X), 10.033);
}

TEST_F(InputTest, AKeyPressInsideOneFrameIsHeldForThatFrame) {
  Input::Push({.type = Type::KeyDown, .key = Key::Z});
  Input::Push({.type = Type::KeyUp, .key = Key::Z});
  Input::BeginFrame();
  // The release is held back a frame: the first shows the key down and held, the second only its
  // release.
  EXPECT_TRUE(Input::GetKeyDown(Key::Z) && Input::GetKey(Key::Z) && !Input::GetKeyUp(Key::Z));
  Input::BeginFrame();
  EXPECT_TRUE(!Input::GetKeyDown(Key::Z) && !Input::GetKey(Key::Z) && Input::GetKeyUp(Key::Z));
}

TEST_F(InputTest, TheKeyThatClosesAFieldReachesNoShortcut) {
  // Only the address matters: it names the holder of the focus, and the same one is passed to give
  // it back.
  const int field = 0;
  Input::TakeTextFocus(&field);
  Input::Push({.type = Type::Text, .text = "z"});
  Input::Push({.type = Type::KeyDown, .key = Key::Escape});
  Input::BeginFrame();
  ASSERT_EQ(Input::Keystrokes().size(), 2u);
  EXPECT_EQ(Input::Keystrokes()[0].text, "z");
  EXPECT_EQ(Input::Keystrokes()[1].key, Key::Escape);

  // The field closes in the same frame that brought Escape. The key must stay hidden from
  // shortcuts for the rest of that frame, and the repeat sent by holding it down must not count as
  // a new press.
  Input::ReleaseTextFocus(&field);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  Input::Push({.type = Type::KeyDown, .key = Key::Escape, .isRepeat = true});
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  Input::Push(Pointer(Type::PointerDown, 1));
  Input::Push({.type = Type::KeyDown, .key = Key::X});
  Input::BeginFrame();
  // The touch ends as cancelled, not ended, and the key as released. The real release that arrives
  // afterwards belongs to no touch and shows nothing.
  Input::CancelAll();
  EXPECT_EQ(NextTouches(), "1C@1 ");
  EXPECT_TRUE(Input::GetKeyUp(Key::X));
  Input::Push(Pointer(Type::PointerUp, 1));
  EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, AnOverlayKeepsOnlyTheFingersThatLandOnIt) {
  // The overlay claims points left of x = 5, so the finger landing at 1 is kept from the game and
  // the one at 9 gets through as finger 1. Where a finger lands decides for the whole touch:
  // moving to x = 1 later is still reported.
  Input::SetOverlay([](Vec2 point) { return point.x < 5; });
  Input::Push(Pointer(Type::PointerDown, 1, 0));
  Input::Push(Pointer(Type::PointerDown, 9, 1));
  EXPECT_EQ(NextTouches(), "1B@9 ");
  Input::Push(Pointer(Type::PointerMove, 1, 1));
  EXPECT_EQ(NextTouches(), "1M@1 ");
}

}  // namespace
}  // namespace qv
