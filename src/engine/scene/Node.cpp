/*
 * Builds, copies, moves and takes apart the tree of nodes. `Create`, `Clone` and `SetParent` all
 * end in `Attach`, which links the node, runs a callback while the node is held asleep, and then
 * lets `Lifecycle` bring the subtree's active state up to date. `Destroy` merely unlinks and
 * queues the node; the delete comes later from `Lifecycle`. Changes that matter to layout are
 * reported through `RectTransform::hooks` along the way.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace qv {

// Visits a node before its children. The starting node is visited even if it is inactive, while an
// inactive child hides its whole subtree unless `includeInactive` is set.
template <class Visit>
void Node::Walk(bool includeInactive, const Visit& visit) const {
  visit(*this);
  for (const Node* child : children_) {
    if (includeInactive || child->isActive_) child->Walk(includeInactive, visit);
  }
}

Node* Node::Create(std::string name, Node* parent, const Template& build) {
  auto* node = new Node(std::move(name));
  // Set before the template runs, so that children made there inherit the layer and the template
  // can still change it.
  if (parent) node->layer = parent->layer;
  node->Attach(parent, build);
  return node;
}

Node* Node::Clone(Node* parent, const Template& prepare) const {
  // Pending layout is settled first, because the copy takes the stored placements as they are.
  RectTransform::hooks.flush();
  std::vector<const Object*> originals;
  // Lists each node, then its components, then its children, which is the order in which the copy
  // constructor goes through them.
  Walk(true, [&](const Node& node) {
    originals.push_back(&node);
    for (const auto& component : node.components_) originals.push_back(component.get());
  });
  Node* copy = nullptr;
  {
    // The scope closes before `Attach`, so `prepare` and the wake hooks run outside it.
    const CloneScope scope(originals);
    copy = new Node(*this);
  }
  copy->Attach(parent, prepare);
  return copy;
}

// The parent, the scene and the flags for active in hierarchy and destroyed keep their defaults.
// The copy is therefore asleep while its components are adopted, and no hook runs until `Attach`.
Node::Node(const Node& other)
    : Object(other),
      name(other.name),
      tag(other.tag),
      layer(other.layer),
      position_(other.position_),
      rotation_(other.rotation_),
      scale_(other.scale_),
      isActive_(other.isActive_) {
  if (other.rect_) rect_.emplace(*this, other.rect_->placement_);
  for (const auto& component : other.components_) {
    // A component type without a copy function is left out of the clone.
    if (component->traits_.copy) Adopt(component->traits_.copy(*component), component->traits_);
  }
  for (const Node* child : other.children_) children_.emplace_back(new Node(*child))->parent_ = this;
}

Node::~Node() {
  Expire();
  for (const auto& component : components_) component->Expire();
  // The list is emptied before the first delete, so destructors cannot reach freed children
  // through it. The components go afterwards, last added first.
  for (const Node* child : std::exchange(children_, {})) delete child;
  while (!components_.empty()) components_.pop_back();
}

void Node::Destroy() {
  // A second call must not queue the node again, or it would be deleted twice.
  if (isDestroyed_) return;
  isDestroyed_ = true;
  Lifecycle::QueueDestruction(*this);
  if (!parent_) return;
  // It still looks up to its parent, so that its last moments find the same surroundings.
  RemoveOnce(parent_->children_, this);
  RectTransform::hooks.changed(*parent_);
}

void Node::DestroyChildren() {
  while (!children_.empty()) children_.back()->Destroy();
}

void Node::SetActive(bool active) {
  if (active == isActive_) return;
  isActive_ = active;
  RectTransform::hooks.changed(*this);
  Lifecycle::SyncActive(*this);
}

Scene* Node::GetScene() const { return parent_ ? parent_->GetScene() : scene_; }

void Node::SetParent(Node* parent, bool keepWorldPlace) {
  if (!parent) parent = GetScene()->Root();
  if (parent == parent_ || isDestroyed_) return;
  // `IsInside` counts the node itself, so making a node its own parent throws too.
  if (parent->IsInside(this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");

  const Vec3 position = keepWorldPlace ? Position() : Vec3();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // The world place was read above because it depends on the old parent. `isActiveInHierarchy_` is
  // left alone, so a move between two active parents does not in itself disable and enable the
  // components.
  Detach();
  Attach(parent, [&](Node&) {
    if (!keepWorldPlace) return;
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 outer = parent->WorldScale();
    // A world scale of 6 under a parent of scale 3 becomes a local scale of 2. If the parent is
    // flat on some axis the division has no answer, and the local scale stays as it was.
    if (outer.x * outer.y * outer.z != 0) SetLocalScale(scale / outer);
  });
}

bool Node::IsInside(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsInside(ancestor)); }

int Node::SiblingIndex() const { return parent_ ? IndexOf(parent_->children_, this) : -1; }

void Node::SetSiblingIndex(int index) {
  // A destroyed node still has its parent but is no longer in the parent's list, so it is not put
  // back.
  if (!parent_ || !RemoveOnce(parent_->children_, this)) return;
  // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C, and 2 or
  // more puts it last.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
  RectTransform::hooks.changed(*parent_);
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children_) {
    // The first child with a matching name decides. If "a/b" is sought and the first "a" has no
    // "b", a second "a" is not tried.
    if (child->name == path.substr(0, slash)) return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  for (Node* child : children_) {
    if (Node* found = child->name == descendantName ? child : child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

// Leaves out the scene's root, unless the path asked for is that of the root itself.
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

void Node::SetLayerRecursively(int newLayer) {
  layer = newLayer;
  for (Node* child : children_) child->SetLayerRecursively(newLayer);
}

std::vector<Component*> Node::ComponentsInChildren(bool includeInactive) const {
  std::vector<Component*> found;
  Walk(includeInactive, [&](const Node& node) {
    for (const auto& component : node.components_) found.push_back(component.get());
  });
  return found;
}

void Node::Adopt(std::unique_ptr<Component> component, Component::Traits traits) {
  component->node_ = this;
  component->traits_ = traits;
  Component& added = *components_.emplace_back(std::move(component));
  // Both calls read the node and traits set above, and return without a hook while the node is
  // inactive. `added` refers to the component and not to its slot, so it holds even if a hook adds
  // more components.
  Lifecycle::Wake(added);
  Lifecycle::SyncEnabled(added);
}

void Node::Attach(Node* parent, const Template& build) {
  parent_ = parent ? parent : Scenes::Active()->Root();
  parent_->children_.push_back(this);
  Invalidate();
  // Without this, a `SetActive` inside the callback could wake a half-built node.
  isHeldAsleep_ = true;
  if (build) build(*this);
  isHeldAsleep_ = false;
  RectTransform::hooks.changed(*this);
  Lifecycle::SyncActive(*this);
}

void Node::Detach() {
  RemoveOnce(parent_->children_, this);
  // The old parent is reported once the link is cut on both sides.
  RectTransform::hooks.changed(*std::exchange(parent_, nullptr));
}

}  // namespace qv
