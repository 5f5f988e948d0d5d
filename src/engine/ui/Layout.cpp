/*
 * Gathers the nodes whose layout has changed and lays them out in one batch. `Invalidate` queues a
 * node, and `Flush` reduces the queue to its outermost roots and runs a `LayoutBox` on each. While
 * `isRunning` is set, both return at once, so the rectangles that a pass reads and writes neither
 * start another pass nor queue new work.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutBox.h"

namespace qv {
namespace {

std::vector<Ref<Node>> changed;
bool isRunning = false;

/// The outermost node whose size can follow from this one's. An inactive node takes no room, so it is its own.
Node* RootOf(Node* node) {
  while (node->IsActive() && LayoutBox::IsInFlow(*node)) node = node->Parent();
  return node;
}

// Climbs the same links that `LayoutBox` descends by, active nodes under parents with a rectangle.
// A root found this way is laid out by the one above it, and a second pass would be wasted.
bool IsReachedFromAbove(Node* node, const std::unordered_set<Node*>& roots) {
  for (; node->IsActive() && node->Parent() && node->Parent()->HasRect(); node = node->Parent()) {
    if (roots.contains(node->Parent())) return true;
  }
  return false;
}

int DepthOf(const Node* node) { return node ? 1 + DepthOf(node->Parent()) : 0; }

/// Outer ones first, as an inactive root may be stretched over a part of another.
std::vector<Node*> TakeRoots() {
  std::unordered_set<Node*> seen, all;
  for (Node* node : std::exchange(changed, {})) {
    if (!node || !seen.insert(node).second || node->IsDestroyed()) continue;
    all.insert(RootOf(node));
    // It may just have been deactivated, and left a hole.
    if (!node->IsActive() && LayoutBox::IsInFlow(*node)) all.insert(RootOf(node->Parent()));
  }
  std::vector<Node*> roots;
  for (Node* root : all) {
    if (!IsReachedFromAbove(root, all)) roots.push_back(root);
  }
  std::ranges::sort(roots, {}, DepthOf);
  return roots;
}

}  // namespace

LayoutRules& LayoutElement::EditRules() {
  layout::Invalidate(*GetNode());
  // The parent is queued before the edit, since the edit may take the node out of the flow, and a
  // climb from the node would then stop short of the parent.
  if (Node* parent = GetNode()->Parent(); parent && LayoutBox::IsInFlow(*GetNode())) layout::Invalidate(*parent);
  return rules_;
}

void LayoutElement::Shift(Vec2 by) {
  rules_.nudge += by;
  RectTransform::Placement placement = GetNode()->Rect().GetPlacement();
  placement.anchoredPosition += by;
  // The flag keeps the placement from queuing a layout. The nudge stored above makes the next real
  // layout arrive at the same position.
  const bool wasRunning = std::exchange(isRunning, true);
  GetNode()->Rect().SetPlacement(placement);
  isRunning = wasRunning;
}

FlowSettings& LayoutGroup::EditSettings() {
  layout::Invalidate(*GetNode());
  return settings_;
}

void LayoutGroup::OnEnable() { layout::Invalidate(*GetNode()); }

void layout::Install() {
  changed.clear();
  isRunning = false;
  RectTransform::hooks = {.flush = Flush, .changed = Invalidate};
}

void layout::Invalidate(Node& node) {
  // Comparing with the last entry cheaply catches repeated edits of one node; `TakeRoots` drops
  // the other duplicates.
  if (isRunning || !node.HasRect() || (!changed.empty() && changed.back().Get() == &node)) return;
  changed.emplace_back(&node);
}

void layout::Flush() {
  if (changed.empty() || isRunning) return;
  isRunning = true;
  for (Node* root : TakeRoots()) LayoutBox(*root).LayOut();
  isRunning = false;
}

bool layout::IsRunning() { return isRunning; }

void layout::SetFixedSize(Node& node, Axis axis, float size) {
  RectTransform::Placement placement = node.Rect().GetPlacement();
  // A stretched side takes its size from the parent, so its anchors are first brought together at
  // the pivot; `sizeDelta` is then the whole size.
  if (placement.anchorMin[axis] != placement.anchorMax[axis]) {
    placement.anchorMin[axis] = placement.anchorMax[axis] = placement.pivot[axis];
  }
  placement.sizeDelta[axis] = size;
  node.Rect().SetPlacement(placement);

  LayoutElement* element = node.Get<LayoutElement>();
  // Without an element, or with `fit` already off, the rectangle's own size stands and there is no
  // rule to change.
  if (!element || !element->Rules().fit[axis]) return;
  element->EditRules().fit[axis] = false;
  element->EditRules().fill[axis] = false;
}

}  // namespace qv
