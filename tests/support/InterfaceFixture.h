#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NodeSpec.h"
#include "support/EngineFixture.h"

namespace qv {

/// A test with an empty canvas, and a finger and a keyboard that go through the real input queue.
class InterfaceFixture : public EngineFixture {
 protected:
  InterfaceFixture() {
    Input::Reset();
    canvas->Add<Canvas>();
  }
  ~InterfaceFixture() override { Input::Reset(); }

  Node& Show(const NodeSpec& view) { return view.BuildUnder(*canvas); }
  static Vec2 Middle(Node* node) { return node->Rect().WorldRect().Center(); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Input::BeginFrame();
      EngineFixture::Frames();
    }
  }
  void Pass(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  void Send(InputEvent event) {
    Input::Push(std::move(event));
    Frames();
  }

  void Press(Vec2 point) { Send({.type = InputEvent::Type::PointerDown, .position = point}); }
  void Lift(Vec2 point) { Send({.type = InputEvent::Type::PointerUp, .position = point}); }
  void Tap(Vec2 point) {
    Press(point);
    Lift(point);
  }
  /// Presses and moves, and stays down.
  void Pull(Vec2 from, Vec2 way, int frames = 10) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
      const float part = static_cast<float>(i) / static_cast<float>(frames);
      Send({.type = InputEvent::Type::PointerMove, .position = from + way * part});
    }
  }
  /// Comes to rest before it lifts, so that nothing is flung.
  void Drag(Vec2 from, Vec2 way) {
    Pull(from, way);
    Pass(0.5);
    Lift(from + way);
  }
  void Type(std::string text) { Send({.type = InputEvent::Type::Text, .text = std::move(text)}); }
  void Strike(Key key) {
    Send({.type = InputEvent::Type::KeyDown, .key = key});
    Send({.type = InputEvent::Type::KeyUp, .key = key});
  }

  Node* canvas = Node::Create("Canvas");
};

}  // namespace qv
