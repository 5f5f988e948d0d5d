#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"

namespace qv {

class Collider;
class Node;

/// Behaviour on a node. Cloning uses the copy constructor: `Transient` keeps a member out of the clone, and a component
/// that cannot be copied is left out of it.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), traits_(other.traits_), isEnabled_(other.isEnabled_) {}
  Component& operator=(const Component&) = delete;

  Node* GetNode() const { return node_; }
  /// Activates or deactivates the node.
  void SetActive(bool active);

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return isLive_; }

  /// Runs the routine up to its first wait. It stops when the node is deactivated, and does not start on an inactive
  /// one.
  RoutineHandle StartRoutine(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }
  void StopAllRoutines() { Scheduler::StopAll(*this); }

  /// Once, when the node first becomes active. All that become active together wake, parents first, before any is
  /// enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken. Everything destroyed in the same frame can still be reached.
  virtual void OnDestroy() {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  // Contacts of a collider on this node.
  virtual void OnContactEnter(Collider& /*other*/) {}
  virtual void OnContactStay(Collider& /*other*/) {}
  virtual void OnContactLeave(Collider& /*other*/) {}

 private:
  friend class Lifecycle;
  friend class Node;

  struct Traits {
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    /// Most components do nothing in a frame, and are not visited.
    bool hasFrameHooks = true;
  };

  template <class T>
  static Traits TraitsOf() {
    Traits traits;
    if constexpr (std::is_copy_constructible_v<T>) {
      traits.copy = [](const Component& original) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
      };
    }
    using Inherited = void (Component::*)();
    traits.hasFrameHooks = !requires {
      { &T::Start } -> std::same_as<Inherited>;
      { &T::FixedUpdate } -> std::same_as<Inherited>;
      { &T::Update } -> std::same_as<Inherited>;
      { &T::LateUpdate } -> std::same_as<Inherited>;
    };
    return traits;
  }

  Node* node_ = nullptr;
  Traits traits_;
  bool isEnabled_ = true;
  bool isAwake_ = false;
  bool isLive_ = false;
  bool isStarted_ = false;
  bool isListed_ = false;
};

}  // namespace qv
