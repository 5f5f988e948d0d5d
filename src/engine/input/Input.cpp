/*
 * Turns a queue of window events into the touches, keys and text of one frame. `Push` only queues;
 * `BeginFrame` clears what belonged to the last frame, carries out a pending cancel, then passes
 * each event through `PressGuard` to `Apply`, whose helpers change the one shared `state` that the
 * getters read. Events that the guard holds back return to the queue for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace qv {
namespace {

using Type = InputEvent::Type;
using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct State {
  // Waiting events, whether newly pushed or held back; `events` has those applied in this frame.
  std::vector<InputEvent> queue;
  std::vector<InputEvent> events;
  // Set by `CancelAll` and acted on in the next `BeginFrame`, so that the canceled touches and
  // released keys show for a whole frame.
  bool isCancelPending = false;

  std::vector<Touch> touches;
  // Holds only pointers that are down and landed outside the overlay. A lifted one leaves at once,
  // while its touch stays listed until the next frame.
  std::map<std::int64_t, int> fingerOfPointer;
  int nextFingerId = 1;
  Vec2 pointerPosition{};
  Vec2 wheel{};
  std::function<bool(Vec2)> overlay;

  KeySet held, wentDown, wentUp;
  std::array<double, static_cast<std::size_t>(Key::Count)> downTimes{}, upTimes{};
  const void* textField = nullptr;
  std::vector<Keystroke> keystrokes;
};

State state;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
bool IsUnderOverlay(Vec2 position) { return state.overlay && state.overlay(position); }

Touch* TouchOf(std::int64_t pointer) {
  const auto finger = state.fingerOfPointer.find(pointer);
  if (finger == state.fingerOfPointer.end()) return nullptr;
  // The result needs no check: a mapped finger is always in `touches`, as lifting or canceling
  // unmaps it before the touch is erased.
  return &*std::ranges::find(state.touches, finger->second, &Touch::fingerId);
}

void PressPointer(const InputEvent& event) {
  // A press on the overlay gets no finger, so the moves and the release that follow it find none
  // and are ignored, even outside the overlay.
  if (TouchOf(event.pointer) || IsUnderOverlay(event.position)) return;
  state.fingerOfPointer[event.pointer] = state.nextFingerId;
  state.touches.push_back({.fingerId = state.nextFingerId++,
                           .position = event.position,
                           .startPosition = event.position,
                           .time = *event.time});
}

void MovePointer(const InputEvent& event) {
  Touch* touch = TouchOf(event.pointer);
  if (!touch) return;
  // This does not overwrite `Began`, since the guard holds back moves that follow a press in the
  // same frame.
  if (event.position != touch->position) touch->phase = TouchPhase::Moved;
  // Summed over the frame's events: moves of 3 and 4 units give 7.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->time = *event.time;
  if (event.type == Type::PointerUp) {
    touch->phase = TouchPhase::Ended;
    state.fingerOfPointer.erase(event.pointer);
  }
}

void PressKey(const InputEvent& event) {
  if (state.textField) {
    // A typed key is never marked as held, so its release later goes unreported even if the field
    // has lost the focus by then.
    state.keystrokes.push_back({.text = {}, .key = event.key});
  } else if (!event.isRepeat && !state.held[Bit(event.key)]) {
    state.held.set(Bit(event.key));
    state.wentDown.set(Bit(event.key));
    state.downTimes[Bit(event.key)] = *event.time;
  }
}

// Keys that are not held are passed over, keeping their old release time.
void ReleaseKeys(KeySet keys, double time) {
  for (std::size_t key = 0; key < keys.size(); ++key) {
    if (keys[key] && state.held[key]) state.upTimes[key] = time;
  }
  // Must read `held` before the next line clears it.
  state.wentUp |= state.held & keys;
  state.held &= ~keys;
}

// Needs `event.time` to be set, as `BeginFrame` sees to, because the helpers read it unchecked.
void Apply(const InputEvent& event) {
  switch (event.type) {
    case Type::PointerDown:
      state.pointerPosition = event.position;
      PressPointer(event);
      break;
    case Type::PointerMove:
    case Type::PointerUp:
      state.pointerPosition = event.position;
      MovePointer(event);
      break;
    case Type::Wheel:
      if (!IsUnderOverlay(state.pointerPosition)) state.wheel += event.wheel;
      break;
    case Type::KeyDown:
      PressKey(event);
      break;
    case Type::KeyUp:
      ReleaseKeys(KeySet().set(Bit(event.key)), *event.time);
      break;
    case Type::Text:
      if (state.textField) state.keystrokes.push_back({.text = event.text});
      break;
  }
}

/// Holds back the events that would hide a press made in this same frame.
class PressGuard {
 public:
  // Also records presses, so it must see each event once, in order. A queue of down, up, down, up
  // for one pointer spreads over three frames: down; up and down; up.
  bool MustWait(const InputEvent& event) {
    switch (event.type) {
      case Type::PointerDown:
        return !pressedPointers_.insert(event.pointer).second;
      case Type::PointerMove:
      case Type::PointerUp:
        return pressedPointers_.contains(event.pointer);
      case Type::Wheel:
        // A turn made after a mouse press waits behind the mouse's held-back moves, so that the
        // overlay is tested at the right position.
        return pressedPointers_.contains(InputEvent::kMouse);
      case Type::KeyUp:
        // `wentDown` is set by `Apply`, so each event must be applied before the next is judged.
        // Once a release waits, later events of that key wait too, which keeps their order.
        if (state.wentDown[Bit(event.key)]) waitingKeys_.set(Bit(event.key));
        return waitingKeys_[Bit(event.key)];
      case Type::KeyDown:
        return waitingKeys_[Bit(event.key)];
      default:
        return false;
    }
  }

 private:
  std::set<std::int64_t> pressedPointers_;
  KeySet waitingKeys_;
};

void ForgetLastFrame() {
  // Lifted touches go only now, having been readable for the whole frame in which they ended.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  state.wheel = {};
  state.wentDown.reset();
  state.wentUp.reset();
  state.keystrokes.clear();
  state.events.clear();
}

void CancelFingersAndKeys(double time) {
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Canceled;
    touch.time = time;
  }
  // Without its mapping, a pointer still down moves nothing until it is pressed anew.
  state.fingerOfPointer.clear();
  ReleaseKeys(state.held, time);
}

}  // namespace

std::span<const Touch> Input::Touches() { return state.touches; }

const Touch* Input::FindTouch(int fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

Vec2 Input::PointerPosition() { return state.pointerPosition; }
Vec2 Input::Wheel() { return state.wheel; }

bool Input::GetKey(Key key) { return !state.textField && state.held[Bit(key)]; }
bool Input::GetKeyDown(Key key) { return !state.textField && state.wentDown[Bit(key)]; }
// Not silenced by text focus, so a key that was held before a field took the focus still reports
// its release.
bool Input::GetKeyUp(Key key) { return state.wentUp[Bit(key)]; }
double Input::KeyDownTime(Key key) { return state.downTimes[Bit(key)]; }
double Input::KeyUpTime(Key key) { return state.upTimes[Bit(key)]; }

void Input::TakeTextFocus(const void* field) { state.textField = field; }

void Input::ReleaseTextFocus(const void* field) {
  if (state.textField == field) state.textField = nullptr;
}

bool Input::HasTextFocus() { return state.textField != nullptr; }
std::span<const Keystroke> Input::Keystrokes() { return state.keystrokes; }

std::span<const InputEvent> Input::Events() { return state.events; }
void Input::SetOverlay(std::function<bool(Vec2)> covers) { state.overlay = std::move(covers); }

void Input::Push(InputEvent event) { state.queue.push_back(std::move(event)); }

void Input::CancelAll() {
  // Held-back releases are dropped too, which is harmless as the cancel lets go of every key.
  // Events pushed after this call are kept and apply after the cancel.
  state.queue.clear();
  state.isCancelPending = true;
}

void Input::BeginFrame(double frameStart) {
  ForgetLastFrame();
  // Comes after the cleanup, which would otherwise erase the canceled touches before anyone read
  // them.
  if (std::exchange(state.isCancelPending, false)) CancelFingersAndKeys(frameStart);

  PressGuard guard;
  // The queue is swapped for an empty one, so events held back are refiled in order, ahead of
  // whatever is pushed later.
  for (InputEvent& event : std::exchange(state.queue, {})) {
    if (guard.MustWait(event)) {
      state.queue.push_back(std::move(event));
      continue;
    }
    // A stamp from beyond this frame's start, as from a clock that runs apart, would put the press in the future.
    event.time = std::min(event.time.value_or(frameStart), frameStart);
    Apply(event);
    state.events.push_back(std::move(event));
  }
}

// Drops the overlay callback and the text focus as well, so both must be set again.
void Input::Reset() { state = {}; }

}  // namespace qv
