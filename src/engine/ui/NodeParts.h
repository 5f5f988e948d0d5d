#pragma once

namespace qv {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class HoleMask;
class LayoutElement;
class LayoutGroup;
class Mask;
class Node;
struct Rect;

/// A node's enabled interface components, found in one cheap look, for the walks that visit every node.
struct NodeParts {
  explicit NodeParts(const Node& node);

  /// It is drawn, and touched, as a layer of its own and not in its place in the tree.
  bool StartsLayer() const;
  /// What `content` is drawn in: the rectangle less a container's padding.
  Rect ContentRect(const Rect& rect) const;

  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  HoleMask* hole = nullptr;
  Control* control = nullptr;
  Graphic* image = nullptr;
  /// Any graphic but an image.
  Graphic* content = nullptr;
  LayoutElement* element = nullptr;
  LayoutGroup* flow = nullptr;
  bool catchesTouches = false;
};

}  // namespace qv
