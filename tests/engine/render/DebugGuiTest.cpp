/*
 * Checks that a debug panel and the game share input correctly. Send pushes events, runs a frame
 * and reports whether a touch reached the game; the test clicks beside and inside the panel's text
 * field, types into it, and finally hides it. Input is global, so it is reset after each test.
 */
#include "engine/render/DebugGui.h"

#include <imgui.h>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

/// A window in the top left corner that one text field fills.
struct Prompt : DebugPanel {
  void OnGui() override {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({200, 40});
    ImGui::Begin("Prompt", nullptr, ImGuiWindowFlags_NoDecoration);
    if (ImGui::InputText("##line", line, sizeof line, ImGuiInputTextFlags_EnterReturnsTrue)) entered = line;
    ImGui::End();
  }

  char line[32] = {};
  std::string entered;
};

class DebugGuiTest : public EngineFixture {
 protected:
  void TearDown() override { Input::Reset(); }

  void Advance(int frames = 1) {
    for (; frames > 0; --frames) {
      // The order matters: queued events are taken up first, then the game's frame runs, then the
      // debug interface.
      Input::BeginFrame();
      Frames();
      DebugGui::Update();
    }
  }

  /// Whether the game saw a touch.
  bool Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Push(event);
    Advance();
    // Touches are read after the first frame only; two more let ImGui work through a press and
    // release sent together.
    const bool touched = !Input::Touches().empty();
    Advance(2);
    return touched;
  }
};

TEST_F(DebugGuiTest, APanelTakesClicksAndTypingFromTheGameOnlyWhileItIsShown) {
  using enum InputEvent::Type;
  const auto click = [&](Vec2 at) {
    return Send({{.type = PointerDown, .position = at}, {.type = PointerUp, .position = at}});
  };
  // The canvas's y grows upwards to 1920, so this point lies near the top, where ImGui puts the
  // window.
  const Vec2 field{100, 1880};
  Prompt* prompt = Node::Create("Prompt")->Add<Prompt>();
  Advance(2);

  EXPECT_TRUE(click({500, 500}));
  EXPECT_FALSE(click(field));
  EXPECT_TRUE(Input::HasTextFocus());
  Send({{.type = Text, .text = "help"}});
  Send({{.type = KeyDown, .key = Key::Enter}, {.type = KeyUp, .key = Key::Enter}});
  EXPECT_EQ(prompt->entered, "help");

  // Focuses the field again, so that hiding the panel has a focus to give up.
  click(field);
  prompt->SetActive(false);
  Advance();
  EXPECT_FALSE(Input::HasTextFocus());
  EXPECT_TRUE(click(field));
}

}  // namespace
}  // namespace qv
