#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace qv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are canvas units from the bottom left, y up.
struct Touch {
  int fingerId = 0;  ///< Counts from 1 and is never reused.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  ///< Since the previous frame.
  Vec2 startPosition{};
  /// When its latest change happened, on the clock of `Time::RealNow()`: a frame reads it a little after.
  double time = 0;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the window, or whatever stands in for it, reports.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

  /// The mouse's `pointer`; a touch screen numbers its own from 0.
  static constexpr std::int64_t kMouse = -1;

  Type type = Type::PointerMove;
  std::int64_t pointer = kMouse;
  Vec2 position{};
  Vec2 wheel{};  ///< Notches; y is positive away from the player.
  Key key = Key::None;
  bool isRepeat = false;
  std::string text{};  ///< UTF-8.
  /// When it happened, on the clock of `Time::RealNow()`; none stands for the start of the frame that takes it up.
  std::optional<double> time{};
};

/// One step of typing: either `text`, or a key going down (Backspace, Left, Enter...), repeats included.
struct Keystroke {
  std::string text;
  Key key = Key::None;
};

/// Touches, keys and text as they stand in the current frame. Main thread only.
///
/// No change is lost to a slow frame: a click or key press that fits inside one frame begins in it and ends in the
/// next.
class Input {
 public:
  /// In the order in which they began. A finger is listed for the last time in the frame in which it is lifted.
  static std::span<const Touch> Touches();
  static const Touch* FindTouch(int fingerId);
  /// Where the mouse or the latest finger last was, pressed or not.
  static Vec2 PointerPosition();
  static Vec2 Wheel();

  /// A key pressed while a text field has the focus shows in none of these three.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// When the key last went down, or came up, on the clock of `Time::RealNow()`.
  static double KeyDownTime(Key key);
  static double KeyUpTime(Key key);

  /// A text field holds the focus between these two calls. Only its present holder can release it.
  static void TakeTextFocus(const void* field);
  static void ReleaseTextFocus(const void* field);
  static bool HasTextFocus();
  /// What was typed into the focused field in this frame, in order. Pasting arrives as text.
  static std::span<const Keystroke> Keystrokes();

  /// For an overlay that lies above the game: this frame's events, unfiltered.
  static std::span<const InputEvent> Events();
  /// Fingers that land, and wheel turns made, where `covers` holds never reach the game. Empty clears it.
  static void SetOverlay(std::function<bool(Vec2)> covers);

  /// Queues an event for the next frame.
  static void Push(InputEvent event);
  /// Cancels every finger and lets go of every key, as when the window loses the focus.
  static void CancelAll();
  /// Takes up the queue; the first thing in a frame, which starts at `frameStart` on the real clock.
  static void BeginFrame(double frameStart = 0);
  /// Forgets everything, for a new run.
  static void Reset();
};

}  // namespace qv
