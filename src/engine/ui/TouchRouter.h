#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Pointer.h"

namespace qv {

class Node;
struct Touch;

/// Turns the fingers and the wheel into the presses, clicks and drags of the handlers under them.
class TouchRouter {
 public:
  /// A finger that moves less far than this, in canvas units, drags nothing.
  static constexpr float kDragThreshold = 20;

  /// For so long after a control goes, a press where it stood was meant for it, and no other control answers it.
  static constexpr double kVacantSeconds = 0.4;
  /// So too for so long after a press there, from the one that sent it away on, as a player may go on tapping a
  /// button that has gone, at the pace of one who wonders why it did not answer (about two taps a second).
  static constexpr double kTappingOnSeconds = 0.7;

  /// The nearest node, from `hit` up, that has a live `PointerHandler`.
  static Node* PressTargetFrom(Node* hit);
  /// Whether a press on `target` at the point would be held unanswered: by a control that is still arming, or one
  /// that stands where another has just gone.
  static bool IsSettling(const Node* target, Vec2 point);
  /// Notes that a control has gone from where it stood.
  static void Vacate(Node& control);
  /// Forgets every control that went.
  static void ForgetVacancies();

  void Route();

 private:
  struct Finger {
    int fingerId = 0;
    int pointerId = 0;
    Ref<Node> hit;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool hasDragged = false;
  };

  static void KeepVacant(Vec2 point);
  int FreePointerId() const;
  static void Press(Finger& finger, const PointerEvent& event);
  static void Move(Finger& finger, const PointerEvent& event);
  static void Lift(Finger& finger, const PointerEvent& event, bool mayClick);
  static void TurnWheel();

  std::vector<Finger> fingers_;
};

}  // namespace qv
