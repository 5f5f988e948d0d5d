/*
 * Turns each gesture into input events and steps the session after each push, so a press and its
 * release fall in different frames.
 */
#include "drive/Gestures.h"

#include "drive/Session.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace qv::drive {
namespace {

using Type = InputEvent::Type;

void Send(Session& session, InputEvent event) {
  Input::Push(std::move(event));
  session.Step();
}

}  // namespace

void Tap(Session& session, Vec2 point) {
  Send(session, {.type = Type::PointerDown, .position = point});
  Send(session, {.type = Type::PointerUp, .position = point});
}

// The first finger's event is only queued and the second's steps the session, so both reach the
// game in one frame.
void TapTogether(Session& session, Vec2 first, Vec2 second) {
  for (const Type type : {Type::PointerDown, Type::PointerUp}) {
    Input::Push({.type = type, .pointer = 1, .position = first});
    Send(session, {.type = type, .pointer = 2, .position = second});
  }
}

// Even a drag of zero seconds gets one move, which lands on `to`. At 0.02 seconds a frame, half a
// second makes 25 moves, and 27 steps with the press and release.
void Drag(Session& session, Vec2 from, Vec2 to, double seconds) {
  const int frames = std::max(1, RoundToInt(seconds / session.FrameSeconds()));
  Send(session, {.type = Type::PointerDown, .position = from});
  for (int frame = 1; frame <= frames; ++frame) {
    Send(session, {.type = Type::PointerMove, .position = Lerp(from, to, static_cast<float>(frame) / frames)});
  }
  Send(session, {.type = Type::PointerUp, .position = to});
}

void SetKey(Session& session, Key key, bool isDown) {
  Send(session, {.type = isDown ? Type::KeyDown : Type::KeyUp, .key = key});
}

void TypeText(Session& session, const std::string& text) { Send(session, {.type = Type::Text, .text = text}); }

Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

}  // namespace qv::drive
