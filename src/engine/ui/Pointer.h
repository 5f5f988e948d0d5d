#pragma once

#include "engine/core/Math.h"

namespace qv {

/// Positions are in canvas units.
struct PointerEvent {
  /// 0 for the mouse or the first finger; a further finger takes the lowest number not in use.
  int pointerId = 0;
  Vec2 position{0, 0};
  /// Since the previous frame.
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
};

/// A component that also derives from this catches the touches in its node's rectangle, and gets those caught by
/// children that have no handler.
class PointerHandler {
 public:
  /// False leaves presses to the handlers further up.
  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger was lifted, or a drag further up took it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The finger was lifted where it can still reach this node, and dragged nothing.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// Likewise for drags. One goes to every handler of the nearest node whose handlers all take it.
class DragHandler {
 public:
  virtual bool TakesDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// Every frame of the drag, also at rest.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// False passes the turn on to the handlers further up.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

}  // namespace qv
