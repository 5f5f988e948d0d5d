#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class DrawList;
class Node;

/// A label or a control as the player sees it.
struct VisibleElement {
  Node* node = nullptr;
  /// The part that no mask or screen edge cuts off, in canvas units.
  Rect rect;
  /// Without tags; for a control, that of the first visible label in it.
  std::string text;
};

/// The interface as a whole: all enabled canvases.
namespace ui {

/// Joins a new engine, with nothing left over from the last.
void Start();
/// Follows the screen's size, and hands this frame's touches and wheel to the controls.
void BeginFrame();
void Draw(DrawList& list);

/// The topmost node that catches a touch at the point, or null.
Node* HitTest(Vec2 point);
/// The node whose handlers a press at the point would reach, or null.
Node* PressTargetAt(Vec2 point);
inline bool IsOverInterface(Vec2 point) { return HitTest(point) != nullptr; }
/// Whether a finger landed in this frame anywhere but on the node or its children.
bool WasPressedOutside(const Node& node);

/// Back to front, including those that something else covers. Empty labels and disabled controls are left out.
std::vector<VisibleElement> VisibleLabels();
std::vector<VisibleElement> VisibleControls();

}  // namespace ui

}  // namespace qv
