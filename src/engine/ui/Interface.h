#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class DrawList;
class Graphic;
class Node;

/// A label or a control as the player sees it.
struct VisibleElement {
  Node* node = nullptr;
  /// The part that no mask or screen edge cuts off, in canvas units.
  Rect rect;
  /// Without tags; for a control, that of the first visible label in it.
  std::string text;
};

/// A picture or a text as the interface paints it.
struct DrawnGraphic {
  Node* node = nullptr;
  const Graphic* graphic = nullptr;
  /// Where it is painted, in the node's own space.
  Rect rect;
  /// What the masks above it and the screen's edge leave, in canvas units.
  Rect clip;
  /// The node of the innermost mask that limits it; null when only the screen's edge does.
  const Node* mask = nullptr;
  /// Its colour's with the groups' above it.
  float alpha = 1;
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
/// Whether a press at the point would be held unanswered (`TouchRouter::IsSettling`).
bool IsSettlingAt(Vec2 point);
inline bool IsOverInterface(Vec2 point) { return HitTest(point) != nullptr; }
/// Whether a finger landed in this frame anywhere but on the node or its children.
bool WasPressedOutside(const Node& node);

/// Whether the node is painted at all: active, and not faded out by a group above it or its own.
bool IsShown(const Node& node);
/// Back to front, including those that something else covers. Empty labels and disabled controls are left out.
std::vector<VisibleElement> VisibleLabels();
std::vector<VisibleElement> VisibleControls();
/// Back to front, as they are painted, but for those too faint to be seen or wholly outside their masks.
std::vector<DrawnGraphic> DrawnGraphics();

}  // namespace ui

}  // namespace qv
