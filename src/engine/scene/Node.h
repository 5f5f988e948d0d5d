#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace qv {

class Node;
class Scene;

/// Builds a node: gives it components and children and wires them. No hook runs before it returns.
using Template = std::function<void(Node& root)>;

/// A place in a scene's tree. The tree owns its nodes and they own their components; all else holds a `Ref`.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  /// A node under `parent`, whose layer it takes, or at the top of the active scene. With a template, the node is built
  /// whole before it joins its parent and wakes.
  static Node* Create(std::string name, Node* parent = nullptr, const Template& build = {});
  /// A copy of this subtree as it is now, under `parent` or at the top of the active scene. `Ref`s into the subtree
  /// point into the copy, and run-time listeners are dropped. `prepare` sees the copy before it wakes.
  Node* Clone(Node* parent = nullptr, const Template& prepare = {}) const;
  /// The node leaves its parent's children now, and is disabled and freed at the end of the frame.
  void Destroy();
  void DestroyChildren();
  /// Whether it will be gone at the end of the frame.
  bool IsDestroyed() const { return isDestroyed_ || (parent_ && parent_->IsDestroyed()); }

  Node(const Node& other);
  ~Node() override;

  bool IsActive() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
  void SetActive(bool active);

  /// The parent of a node at the top is its scene's root.
  Node* Parent() const { return parent_; }
  Scene* GetScene() const;
  /// Null moves the node to the top of its scene.
  void SetParent(Node* parent, bool keepWorldPlace = false);
  bool IsInside(const Node* ancestor) const;
  /// A node's children are drawn in this order. Copy the list to change it while walking it.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const { return children_.at(index); }
  Node* AddChild(std::string childName) { return Create(std::move(childName), this); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// By names joined with "/", from this node's children down; null when there is none.
  Node* Find(std::string_view path) const;
  /// The first node of that name anywhere below.
  Node* FindDescendant(std::string_view descendantName) const;
  /// The names from the top of the scene down, joined with "/".
  std::string Path() const;
  void SetLayerRecursively(int newLayer);

  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  /// In world space, which for the interface is the canvas.
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  bool HasRect() const { return rect_.has_value(); }
  /// Gives the node a rectangle if it has none.
  RectTransform& Rect();

  /// On an active node the component wakes at once.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component), Component::TraitsOf<T>());
    return component;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }

  /// On this node or the nearest one above it.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParent<T>();
  }

  /// On this node or below it, depth first.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if (includeInactive || (*child)->isActive_) found = (*child)->GetInChildren<T>(includeInactive);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* component : ComponentsInChildren(includeInactive)) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  std::vector<Component*> ComponentsInChildren(bool includeInactive) const;

 private:
  friend class Lifecycle;
  friend class RectTransform;
  friend class Scene;

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  void Adopt(std::unique_ptr<Component> component, Component::Traits traits);
  void Attach(Node* parent, const Template& build);
  void Detach();
  void Invalidate();
  template <class Visit>
  void Walk(bool includeInactive, const Visit& visit) const;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  /// Set on a scene's root only.
  Scene* scene_ = nullptr;

  /// With a rectangle, only z is used.
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  std::optional<RectTransform> rect_;
  mutable Mat4 worldMatrix_;
  mutable bool isMatrixStale_ = true;

  bool isActive_ = true;
  bool isActiveInHierarchy_ = false;
  /// While it is being built or torn down.
  bool isHeldAsleep_ = false;
  bool isDestroyed_ = false;
};

}  // namespace qv
