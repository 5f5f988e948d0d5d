/*
 * Turns one SDL event into at most one queued `Input` event and drops the rest. Mouse pixels are
 * first made a fraction of the window, the form in which fingers already come, so both reach the
 * canvas by the same path. Keys are matched by name, and a paste goes in as typed text.
 */
#include "engine/window/SdlInput.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace qv {
namespace {

using Type = InputEvent::Type;

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::Alt;
    default:
      // A layout without Latin letters still has the lane keys, by their place.
      const std::optional<Key> named = KeyFromName(SDL_GetKeyName(key.sym));
      return named ? named : KeyFromName(SDL_GetScancodeName(key.scancode));
  }
}

/// `fraction` runs from 0 to 1 across the window, from its top left.
Vec2 CanvasPoint(Vec2 fraction) { return Screen::WindowToCanvas(fraction * Vec2(Screen::WindowSize())); }

// The mouse and `SDL_GetWindowSize` share one unit, which on a high-density display is not the
// drawable's pixel: x = 270 in a window 540 wide gives 0.5 either way. The sides start at 1 so
// that a call that fills in nothing cannot lead to a division by 0.
void PushMouse(Type type, int x, int y, SDL_Window* window, double time) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  Input::Push({.type = type, .position = CanvasPoint(Vec2(x, y) / Vec2(width, height)), .time = time});
}

void PushFinger(Type type, const SDL_TouchFingerEvent& finger, double time) {
  // Fingers on a touchpad report their place on the pad, not on the screen, so only a direct touch
  // device counts.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input::Push({.type = type, .pointer = finger.fingerId, .position = CanvasPoint({finger.x, finger.y}), .time = time});
}

void PushClipboard() {
  // SDL hands over memory that the caller must give back with `SDL_free`.
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  std::string text = clipboard ? clipboard.get() : "";
  // Line breaks and tabs go, so "a", a line break and "b" arrive as "ab". The byte is taken as
  // unsigned because the bytes of a UTF-8 letter beyond ASCII would be negative in a signed `char`
  // and be erased too.
  std::erase_if(text, [](unsigned char c) { return c < ' '; });
  Input::Push({.type = Type::Text, .text = std::move(text)});
}

void PushKey(const SDL_KeyboardEvent& event, double time) {
  const std::optional<Key> key = KeyOf(event.keysym);
  if (!key) return;
  const bool isDown = event.state == SDL_PRESSED;
  // In a text field, Ctrl+V gives the pasted text in place of a KeyDown; with no field in focus it
  // stays an ordinary V.
  if (isDown && key == Key::V && (event.keysym.mod & KMOD_CTRL) && Input::HasTextFocus()) return PushClipboard();
  Input::Push({.type = isDown ? Type::KeyDown : Type::KeyUp, .key = *key, .isRepeat = event.repeat != 0, .time = time});
}

}  // namespace

void PushSdlInput(const SDL_Event& event, SDL_Window* window, double time) {
  switch (event.type) {
    // `Window` turns off the mouse events that SDL makes out of touches; otherwise a finger would
    // press twice, once as a finger and once here.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PushMouse(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                       event.button.y, window, time);
    case SDL_MOUSEMOTION:
      return PushMouse(Type::PointerMove, event.motion.x, event.motion.y, window, time);
    case SDL_MOUSEWHEEL:
      return Input::Push({.type = Type::Wheel, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return PushFinger(Type::PointerDown, event.tfinger, time);
    case SDL_FINGERMOTION:
      return PushFinger(Type::PointerMove, event.tfinger, time);
    case SDL_FINGERUP:
      return PushFinger(Type::PointerUp, event.tfinger, time);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PushKey(event.key, time);
    case SDL_TEXTINPUT:
      return Input::Push({.type = Type::Text, .text = event.text.text});
    default:
      return;
  }
}

}  // namespace qv
