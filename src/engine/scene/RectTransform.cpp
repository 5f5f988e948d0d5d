/*
 * Works out a rectangle's size and corners from its stored placement and its parent's rectangle.
 * Setters start from the stored values and end in `SetPlacement`, which marks the subtree stale
 * and tells layout when anchors or size have changed. Reads of size and place go through
 * `Current`, which lets layout finish first. Sizes are cached and found by asking up the chain of
 * parents.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace qv {

RectTransform::LayoutHooks RectTransform::hooks;

void RectTransform::SetPlacement(const Placement& placement) {
  // Writing the same values again neither drops caches nor reports a change.
  if (placement == placement_) return;
  const bool isResized = placement.sizeDelta != placement_.sizeDelta || placement.anchorMin != placement_.anchorMin ||
                         placement.anchorMax != placement_.anchorMax;
  placement_ = placement;
  node_->Invalidate();
  if (isResized) hooks.changed(*node_);
}

// Anchored at (10, 0) with size delta (100, 20) and a centered pivot, the offsets are (-40, -10)
// and (60, 10). `SetOffsets` turns these back into the same placement.
Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
Vec2 RectTransform::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetPlacement({min, max, placement_.pivot, placement_.anchoredPosition, placement_.sizeDelta});
}

void RectTransform::SetPivot(Vec2 pivot) {
  Placement placement = placement_;
  placement.pivot = pivot;
  SetPlacement(placement);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Placement placement = placement_;
  placement.anchoredPosition = position;
  SetPlacement(placement);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  Placement placement = placement_;
  placement.sizeDelta = sizeDelta;
  SetPlacement(placement);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  Placement placement = placement_;
  placement.sizeDelta = max - min;
  placement.anchoredPosition = min + placement.sizeDelta * placement.pivot;
  SetPlacement(placement);
}

void RectTransform::SetSize(Vec2 size) {
  const Vec2 span = placement_.anchorMax - placement_.anchorMin;
  // Across a parent 200 wide with anchors at 0 and 1, a width of 150 is stored as -50. When the
  // anchors coincide, the parent's size plays no part and is not computed.
  SetSizeDelta(span == Vec2(0) ? size : size - span * ParentRect().Size());
}

void RectTransform::Stretch() { SetPlacement({Vec2(0), Vec2(1), placement_.pivot}); }

Vec2 RectTransform::Size() const {
  // The flush in `Current` may mark the size stale, so it comes before the test.
  const Placement& placement = Current();
  if (isSizeStale_) {
    size_ = (placement.anchorMax - placement.anchorMin) * ParentRect().Size() + placement.sizeDelta;
    isSizeStale_ = false;
  }
  return size_;
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // A width of 100 with its pivot at 0.25 runs from -25 to 75.
  return {-size * placement_.pivot, size * (1.0f - placement_.pivot)};
}

Rect RectTransform::WorldRect() const {
  const Rect local = LocalRect();
  const Mat4& matrix = node_->WorldMatrix();
  const Vec2 center(matrix * Vec4(local.Center(), 0, 1));
  // Absolute values give the upright box around a turned rectangle: 100 by 20 turned by 90 degrees
  // has half extents of 10 and 50.
  const Vec2 half = (glm::abs(Vec2(matrix[0])) * local.Width() + glm::abs(Vec2(matrix[1])) * local.Height()) * 0.5f;
  return {center - half, center + half};
}

const RectTransform::Placement& RectTransform::Current() const {
  hooks.flush();
  return placement_;
}

Rect RectTransform::ParentRect() const {
  Node* parent = node_->Parent();
  // `HasRect` is asked first because `Rect` would give the parent a rectangle.
  return parent && parent->HasRect() ? parent->Rect().LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot picks the place between the anchors. In a parent from -100 to 100 with anchors at 0
  // and 1, a pivot of 0.25 gives -50.
  return parent.min + parent.Size() * glm::mix(placement_.anchorMin, placement_.anchorMax, placement_.pivot);
}

}  // namespace qv
