/*
 * Converts between a node's local place and world space. Setters mark cached matrices and sizes
 * stale down the subtree, and `WorldMatrix` rebuilds them on demand, asking the parent first. On a
 * node with a rectangle, x and y come from the anchors and only z from `position_`.
 */
#include "engine/scene/Node.h"

namespace qv {

Vec3 Node::LocalPosition() const {
  if (!rect_) return position_;
  const Vec2 offset = rect_->AnchoredPosition();
  return {rect_->AnchorPoint() + offset, position_.z};
}

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  // The rectangle stores the distance from its anchor point: with that point at (50, 0), position
  // (70, 10) is kept as (20, 10).
  if (rect_) rect_->SetAnchoredPosition(Vec2(position) - rect_->AnchorPoint());
  Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Invalidate();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const {
  // Layout may move the node and mark its matrix stale, so it has to run before the test.
  if (rect_) RectTransform::hooks.flush();
  if (isMatrixStale_) {
    Mat4 local = glm::mat4_cast(rotation_);
    // Scaling the columns of the rotation applies the scale first and the rotation after it.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(LocalPosition(), 1);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    isMatrixStale_ = false;
  }
  return worldMatrix_;
}

// A node scaled to nothing has no inside, so every point is its origin.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Mat4& matrix = WorldMatrix();
  return glm::determinant(matrix) == 0 ? Vec3(0) : Vec3(glm::inverse(matrix) * Vec4(worldPoint, 1));
}

RectTransform& Node::Rect() {
  if (!rect_) {
    rect_.emplace(*this, RectTransform::Placement{.anchoredPosition = Vec2(position_)});
    // `Invalidate` stops at a node that is wholly stale. Clearing both flags forces it down to the
    // children, whose cached sizes were computed when this parent had no rectangle.
    isMatrixStale_ = rect_->isSizeStale_ = false;
    Invalidate();
  }
  return *rect_;
}

// Whatever is cached was computed from its parent's cache, so below a wholly stale node all is stale already.
void Node::Invalidate() {
  if (isMatrixStale_ && (!rect_ || rect_->isSizeStale_)) return;
  isMatrixStale_ = true;
  if (rect_) rect_->isSizeStale_ = true;
  for (Node* child : children_) child->Invalidate();
}

}  // namespace qv
