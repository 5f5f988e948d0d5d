#pragma once

#include "engine/core/Math.h"

namespace qv {

class Node;

/// A node's rectangle, anchored to its parent's. The node's origin is the rectangle's pivot. Below a parent with no
/// rectangle the anchors count for nothing.
class RectTransform {
 public:
  /// The stored values, from which the rest follows.
  struct Placement {
    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the pivot's place between the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// The size beyond the distance between the anchors.
    Vec2 sizeDelta{0};

    bool operator==(const Placement&) const = default;
  };

  /// How the interface keeps its layout up to date.
  struct LayoutHooks {
    /// Called before a rectangle or its node's position is read, and before cloning; also from within itself.
    void (*flush)() = [] {};
    /// Called when the node's anchors or size were set, or its active flag, its parent or its children's order changed.
    /// A node that loses a child is reported too.
    void (*changed)(Node& node) = [](Node&) {};
  };
  static LayoutHooks hooks;

  RectTransform(Node& node, const Placement& placement) : node_(&node), placement_(placement) {}

  Node* GetNode() const { return node_; }

  /// As stored, without bringing layout up to date.
  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);

  Vec2 AnchorMin() const { return Current().anchorMin; }
  Vec2 AnchorMax() const { return Current().anchorMax; }
  Vec2 Pivot() const { return Current().pivot; }
  Vec2 AnchoredPosition() const { return Current().anchoredPosition; }
  Vec2 SizeDelta() const { return Current().sizeDelta; }
  /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetOffsets(Vec2 min, Vec2 max);
  /// Whatever the anchors are.
  void SetSize(Vec2 size);
  /// Fills the parent.
  void Stretch();

  Vec2 Size() const;
  /// In the node's own space.
  Rect LocalRect() const;
  /// The bounds in world space, which for the interface is the canvas.
  Rect WorldRect() const;

 private:
  friend class Node;

  const Placement& Current() const;
  Rect ParentRect() const;
  /// Where the anchored position is measured from, in the parent's space.
  Vec2 AnchorPoint() const;

  Node* node_;
  Placement placement_;
  mutable Vec2 size_;
  mutable bool isSizeStale_ = true;
};

}  // namespace qv
